// Reports that the direct children of its object have changed.
#pragma once

#include "engine/reflect/Event.h"
#include "engine/scene/Component.h"

namespace vandrel {

class EffectGoChildrenChangeListener : public Component {
public:
    // Earlier callbacks stay. One with an owner goes when the owner does.
    void SetChangeCallback(Event<>::Handler callback, const RefCounted* owner = nullptr)
    {
        _changedCallback.Add(owner, std::move(callback));
    }

private:
    void OnChildrenChanged() override { _changedCallback(); }

    Event<> _changedCallback;
};

} // namespace vandrel
