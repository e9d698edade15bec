// The name of the global manager object.
#pragma once

#include "core/bases/Singleton.h"

namespace vandrel {

class SystemGlobalSetting : public Singleton<SystemGlobalSetting> {
public:
    static constexpr const char* SCENE_MANAGER = "GameManager";
};

} // namespace vandrel
