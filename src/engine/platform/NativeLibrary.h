// Calls into the shared libraries that are installed with the application, as <app>/lib/lib<module>.so.
#pragma once

#include <string>

namespace vandrel {

// Throws when the library or the entry point is missing. The library stays loaded for good.
void* FindNativeEntry(const std::string& module, const std::string& entryPoint);

template <class Signature>
class NativeFunction;

// A C function that is looked up on its first call.
template <class Result, class... Args>
class NativeFunction<Result(Args...)> {
public:
    constexpr NativeFunction(const char* module, const char* entryPoint) : module(module), entryPoint(entryPoint) {}

    Result operator()(Args... args)
    {
        if (!address)
            address = reinterpret_cast<Result (*)(Args...)>(FindNativeEntry(module, entryPoint));
        return address(args...);
    }

private:
    const char* module;
    const char* entryPoint;
    Result (*address)(Args...) = nullptr;
};

} // namespace vandrel
