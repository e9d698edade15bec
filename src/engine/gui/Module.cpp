/*
 * Hooks the GUI into the frame: closed in the Gui phase, then drawn as a rendering source.
 */
#include "engine/gui/Module.h"

#include "engine/base/FrameLoop.h"
#include "engine/gui/GuiContext.h"
#include "engine/render/Rendering.h"

namespace vandrel {

void RegisterGui()
{
    FrameLoop::Add(Phase::Gui, GuiContext::Close);
    Rendering::AddSource(GuiContext::Submit);
}

} // namespace vandrel
