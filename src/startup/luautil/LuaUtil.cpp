#include "startup/luautil/LuaUtil.h"

#include "content/loader/MemoryCleaner.h"
#include "engine/script/IgnoredArguments.h"
#include "startup/boot/Diagnostics.h"
#include "startup/boot/GameStart.h"
#include "startup/boot/SideMasks.h"
#include "startup/luautil/WindowsFileDialog.h"

namespace vandrel {

void LuaUtil::Describe(TypeBuilder<LuaUtil>& type)
{
    type.ForScripts();
    DescribeTransforms(type);
    DescribeUiRects(type);
    DescribeObjects(type);
    DescribeSpace(type);
    DescribeWalkMesh(type);
    DescribeFiles(type);
    DescribeSystem(type);
    DescribeBytes(type);
    DescribeBootHooks(type);
    DescribeOtherPlatforms(type);
}

void LuaUtil::DescribeBootHooks(TypeBuilder<LuaUtil>& type)
{
    type.Function("LogError", [](const std::string& text) { Log::Error("{}", text); })
        .Function("LogWarning", [](const std::string& text) { Log::Warning("{}", text); })
        .Function("SetLogLevel", &Diagnostics::SetLogLevel)
        .Function("OpenLogViewer", &Diagnostics::OpenLogViewer)
        .Function("GC", &MemoryCleaner::CollectGarbage)
        .Function("ResetLuaModule", [] { GameStart::Instance->ResetLuaMoudle(); })
        .Function("AddWindowResizeListener",
                  [] {
                      if (GameStart::Instance)
                          GameStart::Instance->WatchScreenSize();
                  })
        .Function("OnWindowResize", [] { SideMasks::UpdateMask(); })
        .Function("OnWindowResize", [](float width, float height) { SideMasks::UpdateMask(width, height); })
        .Function("SetMaskImageByType", &SideMasks::SetMaskImageByType);
}

// Kept for the scripts that other builds share with this one.
void LuaUtil::DescribeOtherPlatforms(TypeBuilder<LuaUtil>& type)
{
    const auto ignore = [](IgnoredArguments) {};
    for (const char* const name : {"GetObjRotForDir2", "SelectAlum", "SelectSceneObject", "RestartGame",
                                   "QGExitApplication", "GetWxDeviceLevel", "DumpLog"})
        type.Function(name, ignore);
    type.Function("GetWxBenchmarkLevel", [] { return 0; }).Function("OpenWindowsFileDialog", &OpenWindowsFileDialog);
}

} // namespace vandrel
