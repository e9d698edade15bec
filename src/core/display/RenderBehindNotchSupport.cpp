#include "core/display/RenderBehindNotchSupport.h"

#include "core/display/AndroidSafeArea.h"
#include "engine/java/Java.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RenderBehindNotchSupport::Describe(TypeBuilder<RenderBehindNotchSupport>& type)
{
    type.ForBoth().Field("RenderBehindNotch", &RenderBehindNotchSupport::RenderBehindNotch);
    type.ForScripts().Method("SetRenderBehindNotch", &RenderBehindNotchSupport::SetRenderBehindNotch);
}

void RenderBehindNotchSupport::SetRenderBehindNotch(bool enabled)
{
    if (Java::ApiLevel() < kCutoutApiLevel)
        return;
    const JavaRef window = Java::Activity()->Call("getWindow").AsObject();
    const JavaRef attributes = window->Call("getAttributes").AsObject();
    attributes->SetField("layoutInDisplayCutoutMode",
                         enabled ? LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES : LAYOUT_IN_DISPLAY_CUTOUT_MODE_NEVER);

    // The work carries both objects itself: the component may be gone by the time that the UI thread gets to it.
    const auto ApplyAttributes = [window, attributes] { window->Call("setAttributes", {attributes}); };
    Java::RunOnUiThread(ApplyAttributes);
}

} // namespace vandrel
