/*
 * Passes each int, float or string event to the delegate of the same kind, and drops it when none
 * is set.
 */
#include "presentation/ui/views/AnimationEventTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void AnimationEventTrigger::Describe(TypeBuilder<AnimationEventTrigger>& type)
{
    // The callbacks are described for scripts and not for files, so they are assigned at run time,
    // while an event finds the three methods by name.
    type.ForScripts()
        .Field("onIntTrigger", &AnimationEventTrigger::onIntTrigger)
        .Field("onFloatTrigger", &AnimationEventTrigger::onFloatTrigger)
        .Field("onStringTrigger", &AnimationEventTrigger::onStringTrigger)
        .Method("IntTrigger", &AnimationEventTrigger::IntTrigger)
        .Method("FloatTrigger", &AnimationEventTrigger::FloatTrigger)
        .Method("StringTrigger", &AnimationEventTrigger::StringTrigger);
}

void AnimationEventTrigger::IntTrigger(int value)
{
    if (onIntTrigger)
        onIntTrigger(value);
}

void AnimationEventTrigger::FloatTrigger(float value)
{
    if (onFloatTrigger)
        onFloatTrigger(value);
}

void AnimationEventTrigger::StringTrigger(const std::string& value)
{
    if (onStringTrigger)
        onStringTrigger(value);
}

} // namespace vandrel
