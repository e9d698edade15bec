// The table of feature names through which the scripts learn what this build offers.
#pragma once

#include "engine/reflect/Object.h"

#include <map>

namespace vandrel {

class NativeFuncMgr {
public:
    static void Describe(TypeBuilder<NativeFuncMgr>& type);

    static void Init();
    static void AddFunc(const std::string& key) { funcDic[key] = key; }
    static bool CheckFunc(const std::string& key) { return funcDic.contains(key); }
    static bool RemoveFunc(const std::string& key) { return funcDic.erase(key) > 0; }

private:
    static inline std::map<std::string, std::string> funcDic;
};

} // namespace vandrel
