#include "core/scripting/Module.h"

#include "core/scripting/LuaClient.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Names that scripts may test for; they have no members.
struct LuaCheckEnum {};
struct LuaCheckEnum2 {};
struct LuaCheckEnum3 {};

} // namespace

void RegisterScripting()
{
    Types::Register<LuaClient>();
    TypeBuilder<LuaCheckEnum>().ForScripts();
    TypeBuilder<LuaCheckEnum2>().ForScripts();
    TypeBuilder<LuaCheckEnum3>().ForScripts();
}

} // namespace vandrel
