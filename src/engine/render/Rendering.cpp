/*
 * Turns the cameras and the overlay into draw calls. RunFrame and Capture both go through
 * DrawEverything, which clears the screen and runs one pass for each camera and a last one for the
 * overlay. A pass collects items from the registered sources, batches them and paints them to its
 * target; with an empty target it stops after batching and still returns its count. The sources,
 * the waiting screenshots and the window flag live in one shared state.
 */
#include "engine/render/Rendering.h"

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace vandrel {

namespace {

struct RenderingState {
    std::vector<Rendering::Source> sources;
    // Paths that wait for the next RunFrame, which takes them all and empties the list.
    std::vector<fs::path> screenshots;
    bool hasWindow = false;
    int drawCalls = 0;
};

RenderingState& State()
{
    return Immortal<RenderingState>();
}

// Sends the draws that follow to a target. An empty one stands for a screen that nobody looks at.
using Target = std::function<void()>;

// Returns the number of draw calls.
int DrawPass(DrawList list, const Target& target, std::optional<Color> background, const Ref<RenderTexture>& depth)
{
    for (const Rendering::Source& source : State().sources)
        Guarded([&] { source(list); });
    std::vector<DrawBatch> batches = list.Batch();
    // Counted here because the batches are moved into the painter below.
    const int drawCalls = static_cast<int>(batches.size());
    if (!target)
        return drawCalls;

    const Painter painter(list, std::move(batches));
    // Depth is painted before target() directs the draws to their real destination, and Paint then
    // receives the finished depth.
    if (depth) {
        depth->Clear(Color::White());
        painter.PaintDepth();
    }
    target();
    Gpu::Clear(background);
    painter.Paint(depth.Get());
    return drawCalls;
}

int DrawCamera(Camera& camera, const Target& screen)
{
    const Target target = camera.targetTexture ? [&] { camera.targetTexture->BeginDrawing(); } : screen;
    const auto background = camera.clear == Camera::Clear::Color ? std::optional(camera.backgroundColor) : std::nullopt;
    return DrawPass(DrawList(camera), target, background, target ? camera.DepthTexture() : nullptr);
}

int DrawEverything(const Target& screen)
{
    // Cleared once before the cameras, so that what none of them covers is black.
    if (screen) {
        screen();
        Gpu::Clear(Color::Black());
    }
    int drawCalls = 0;
    // A camera that fails with an error adds nothing to the count.
    for (const Ref<Camera>& camera : Camera::All())
        Guarded([&] { drawCalls += DrawCamera(*camera, screen); });
    // The overlay passes no background colour, since it goes on top of what the cameras drew. A
    // side of zero counts as one: 800x0 becomes 800x1.
    return drawCalls + DrawPass(DrawList(glm::max(Screen::Size(), 1.f)), screen, std::nullopt, {});
}

// A display shows no alpha, whatever the shaders have left there.
void MakeOpaque(Picture& picture)
{
    // Steps by whole Color32 pixels, so the picture must have the four-byte format that Capture
    // asks for.
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            picture.Row(y)[x * sizeof(Color32) + offsetof(Color32, a)] = UINT8_MAX;
    }
}

} // namespace

void Rendering::AddSource(Source source)
{
    State().sources.push_back(std::move(source));
}

void Rendering::RunFrame()
{
    // The list is emptied before the first write, so a path that fails is not tried again in the
    // next frame. Each path costs a full redraw.
    for (const fs::path& path : std::exchange(State().screenshots, {}))
        Guarded([&] { WriteFile(path, Capture().EncodePng()); });

    const auto window = [] { Gpu::DrawToWindow(Screen::Width(), Screen::Height()); };
    State().drawCalls = DrawEverything(State().hasWindow ? window : Target());
}

void Rendering::SetHasWindow(bool hasWindow)
{
    State().hasWindow = hasWindow;
}

int Rendering::DrawCalls()
{
    return State().drawCalls;
}

Picture Rendering::Capture()
{
    Picture::CheckSize(Screen::Width(), Screen::Height());
    GpuTexture screen(Screen::Width(), Screen::Height(), PixelFormat::Rgba);
    // The count is dropped, so DrawCalls keeps the number from RunFrame.
    DrawEverything([&] { screen.DrawInto(); });
    Picture picture = screen.Read();
    MakeOpaque(picture);
    return picture;
}

void Rendering::SaveScreenshot(const std::string& path)
{
    // The / operator drops the folder when the path is absolute.
    State().screenshots.push_back(Application::Info().dataFolder / path);
}

} // namespace vandrel
