/*
 * Registers the widget types in one call, with Selectable ahead of Button and InputField, which
 * derive from it.
 */
#include "engine/widgets/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace vandrel {

void RegisterWidgets()
{
    Types::Register<Selectable, Button, Toggle, Slider, ScrollView, InputField>();
}

} // namespace vandrel
