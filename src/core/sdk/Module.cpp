#include "core/sdk/Module.h"

#include "core/sdk/HarmonyPlatform.h"
#include "core/sdk/ImagePickerManager.h"
#include "core/sdk/MbWeSdkManagerHandler.h"
#include "core/sdk/PlatformManager.h"
#include "core/sdk/SDKManager.h"
#include "core/sdk/SdkRecords.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterSdk()
{
    DescribeSdkRecords();
    Types::Register<GameSdkCallback, GameAssistSdkCallback, SDKManager, PlatformManager, ImagePickerManager,
                    HarmonyPlatform, GameH5::MbWeSdkManagerHandler>();
}

} // namespace vandrel
