// Hands the events of its object's animations to callbacks.
#pragma once

#include "engine/reflect/Event.h"
#include "engine/scene/Component.h"

namespace vandrel {

class AnimationEventTrigger : public Component {
public:
    static void Describe(TypeBuilder<AnimationEventTrigger>& type);

    // The methods that a clip's events name.
    void IntTrigger(int value);
    void FloatTrigger(float value);
    void StringTrigger(const std::string& value);

    Delegate<void(int)> onIntTrigger;
    Delegate<void(float)> onFloatTrigger;
    Delegate<void(std::string)> onStringTrigger;
};

} // namespace vandrel
