// The run-time inputs of the mixed key.
#pragma once

#include <string>
#include <string_view>

namespace vandrel {

class RuntimeKeyContext {
public:
    static void SetInitDomain(std::string initDomain) { _initDomain = std::move(initDomain); }

    // An empty key leaves the one stored before.
    static void SetBackendKey(std::string_view backendKey)
    {
        if (!backendKey.empty())
            _backendKey = Copy(backendKey);
    }

    // False while the value is empty.
    static bool TryGetInitDomain(std::string& initDomain) { return !(initDomain = _initDomain).empty(); }
    static bool TryGetBackendKey(std::string& backendKey) { return !(backendKey = Copy(_backendKey)).empty(); }

    static void Clear()
    {
        _initDomain.clear();
        _backendKey.clear();
    }

    // The caller's own bytes, which leave the stored ones alone.
    static std::string Copy(std::string_view bytes) { return std::string(bytes); }

private:
    static inline std::string _initDomain;
    static inline std::string _backendKey;
};

} // namespace vandrel
