/*
 * Connects the UI to the engine: its types to reflection, font files to the assets, and canvases
 * to the frame loop and the renderer. Canvases are fitted at the start of a frame, updated in the
 * layout phase and drawn as a rendering source.
 */
#include "engine/ui/Module.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/FrameLoop.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Masks.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace vandrel {

void RegisterUi()
{
    Types::Register<Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, Mask, RectMask>();
    Types::Register<Font, Graphic, Image, RawImage, Text, MeshEffect, Shadow, Outline>();
    // All three extensions share one loader, and the Font constructor throws when the bytes are no
    // font.
    for (const char* extension : {".ttf", ".ttc", ".otf"})
        AssetKinds::Add({extension, &TypeOf<Font>(), [](const AssetFile& file) { return MakeRef<Font>(file.Read()); }});

    // Early too, so that input and scripts meet a resized screen in the frame in which it changed.
    FrameLoop::Add(Phase::Start, Canvas::FitAll);
    FrameLoop::Add(Phase::Layout, Canvas::UpdateAll);
    Rendering::AddSource(Canvas::DrawAll);
}

} // namespace vandrel
