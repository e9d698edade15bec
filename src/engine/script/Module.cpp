#include "engine/script/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/script/ScriptDriver.h"

namespace vandrel {
namespace {

// The scripts' way to the described classes that are not globals.
struct Reflect {
    static void Describe(TypeBuilder<Reflect>& type) { type.ForScripts().Function("Type", &Types::Find); }
};

} // namespace

void RegisterScript()
{
    Types::Register<Reflect, ScriptDriver>();
}

} // namespace vandrel
