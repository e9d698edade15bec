/*
 * Resolves a C entry point in one of the application's own shared libraries. The handle is not
 * closed, which keeps the returned address valid.
 */
#include "engine/platform/NativeLibrary.h"

#include "engine/base/Error.h"
#include "engine/platform/Application.h"

#include <dlfcn.h>

namespace vandrel {

void* FindNativeEntry(const std::string& module, const std::string& entryPoint)
{
    const fs::path file = Application::Info().appFolder / "lib" / fmt::format("lib{}.so", module);
    // Binding all symbols now makes an unresolved one fail here, not in a later call.
    void* const library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw Error("cannot load the native library {}: {}", module, dlerror());
    void* const address = dlsym(library, entryPoint.c_str());
    if (!address)
        throw Error("the native library {} has no entry point {}", module, entryPoint);
    return address;
}

} // namespace vandrel
