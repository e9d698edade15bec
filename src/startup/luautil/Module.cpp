#include "startup/luautil/Module.h"

#include "engine/tween/Tween.h"
#include "startup/luautil/JsonAgent.h"
#include "startup/luautil/LuaUtil.h"
#include "startup/luautil/WindowsFileDialog.h"

namespace vandrel {
namespace {

struct TweenLuaHelper {
    static void Describe(TypeBuilder<TweenLuaHelper>& type) { type.ForScripts().Function("To", &To, nullptr); }

    static Ref<Tween> To(float startValue, float endValue, float duration, std::function<void(float)> report)
    {
        return Tween::Number(
            startValue, endValue, duration, report ? std::move(report) : [](float) {});
    }
};

} // namespace

void RegisterLuaUtil()
{
    Types::Register<LuaUtil, JsonAgent, TweenLuaHelper>();
    Types::Register<WindowsFileDialog, OpenFileDialogObj, SaveFileDialogObj, DllOpenFileDialog, DllSaveFileDialog>();
}

} // namespace vandrel
