#include "core/settings/NativeFuncMgr.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void NativeFuncMgr::Describe(TypeBuilder<NativeFuncMgr>& type)
{
    type.ForScripts()
        .Field("funcDic", &funcDic)
        .Function("Init", &Init)
        .Function("AddFunc", &AddFunc)
        .Function("CheckFunc", &CheckFunc)
        .Function("RemoveFunc", &RemoveFunc);
}

void NativeFuncMgr::Init()
{
    for (const char* feature :
         {"CLIP_BOARD", "OpenLogViewer", "LogLevel", "EnterPlayerPhotoFile", "GCCallback", "Decompress", "WebInput",
          "LanguageSign", "Lang", "GCType", "HWQuickLauncher", "ImageFadeOut", "isBlockFlashScreen", "DeepUnloadRes",
          "UseApiAes", "ApiAesKey", "ApiTicket", "GameSdkBridge"})
        AddFunc(feature);
}

} // namespace vandrel
