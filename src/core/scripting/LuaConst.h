// The names of the script bundles, and where loose scripts lie.
#pragma once

#include "engine/platform/Application.h"

namespace vandrel {

struct LuaConst {
    static constexpr std::string_view abName = "lua/lua";
    static constexpr std::string_view abName32 = "lua/lua32";
    static constexpr std::string_view abName64 = "lua/lua";
    static constexpr std::string_view LuaCoreResName = "core";
    static constexpr std::string_view LuaLauncherResName = "launcher";
    static constexpr std::string_view LuaConfigResName = "config";
    static constexpr std::string_view LuaModuleResName = "module";
    static constexpr std::string_view osDir = "Android";

    static std::string luaResDir() { return fmt::format("{0}/{1}/Lua", Application::PersistentDataPath(), osDir); }
};

} // namespace vandrel
