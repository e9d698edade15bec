// Reports a click: first to the calls that its scene or template holds, then to its listeners.
#pragma once

#include "engine/reflect/NamedCall.h"
#include "engine/widgets/Selectable.h"

namespace vandrel {

class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    // Does nothing unless the button responds.
    void Click();
    void OnPointerClick(PointerEventData&) override { Click(); }

    std::vector<NamedCall> clickCalls;
    Event<> onClick;
};

} // namespace vandrel
