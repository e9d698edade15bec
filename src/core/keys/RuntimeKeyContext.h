// The run-time inputs of the mixed key.
#pragma once

#include <string>

namespace vandrel {

class RuntimeKeyContext {
public:
    static void SetInitDomain(std::string initDomain) { _initDomain = std::move(initDomain); }
    static void SetBackendKey(std::string backendKey) { _backendKey = std::move(backendKey); }

    // False while the value is empty.
    static bool TryGetInitDomain(std::string& initDomain) { return !(initDomain = _initDomain).empty(); }
    static bool TryGetBackendKey(std::string& backendKey) { return !(backendKey = _backendKey).empty(); }

    static void Clear()
    {
        _initDomain.clear();
        _backendKey.clear();
    }

private:
    static inline std::string _initDomain;
    static inline std::string _backendKey;
};

} // namespace vandrel
