#include "core/common/Module.h"

#include "core/common/BtnEvent.h"
#include "core/common/CommonExtensions.h"
#include "core/common/IOUtils.h"
#include "core/common/JsonDocument.h"
#include "core/common/LocalTime.h"
#include "core/common/SceneObjectExtend.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterCommon()
{
    Types::Register<BtnEvent, IOUtils, JsonDocument, LocalTime>();
    TypeBuilder<SceneObject> sceneObject;
    SceneObjectExtend::Describe(sceneObject);
    CommonExtensions::Describe();
}

} // namespace vandrel
