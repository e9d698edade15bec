/*
 * Exposes the button to files and scripts, and carries out its click.
 */
#include "engine/widgets/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void Button::Describe(TypeBuilder<Button>& type)
{
    type.ForFiles().Field("clickCalls", &Button::clickCalls);
    type.ForScripts().Field("onClick", &Button::onClick).Method("Click", &Button::Click);
}

void Button::Click()
{
    if (!Responds())
        return;
    // Runs over a copy, since a call may change clickCalls during the loop.
    for (const NamedCall& call : std::vector(clickCalls))
        call();
    onClick();
}

} // namespace vandrel
