/*
 * Opens one SDL window with an OpenGL ES 3 context and connects it to the engine. Window::Open
 * starts video, creates the window and context, hands the context to Gpu, then adds two callbacks
 * to the frame loop: one polls events, the other swaps buffers. Sizes travel both ways, from
 * window events to Screen and from Screen back to the window, and windowSize remembers the last
 * one so that the two do not keep answering each other.
 */
#include "engine/window/Window.h"

#include "engine/base/Error.h"
#include "engine/base/FrameLoop.h"
#include "engine/gpu/Gpu.h"
#include "engine/input/Clipboard.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/window/WindowInput.h"

#include <SDL.h>

namespace vandrel {

namespace {

constexpr float kMostOfTheDesktop = 0.9f; // leaves room for the window's frame
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

SDL_Window* window = nullptr;
glm::ivec2 windowSize; // as last set or reported
bool isPaused = false;

[[noreturn]] void Fail(std::string_view cause)
{
    throw Error("cannot open a window ({}); use --headless to run without a display", cause);
}

void StartVideo()
{
    // Hints come before the subsystem starts. The first leaves SIGINT and SIGTERM to the program's
    // own handlers, the second keeps a touch from arriving again as mouse events, and the third
    // lets the click that focuses the window reach the game too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(SDL_GetError());

    // Where there is no display, SDL settles for a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        Fail("there is no display");
}

glm::ivec2 FitToDesktop(Vector2 size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const Vector2 room = Vector2(desktop.w, desktop.h) / size;
    const float tightest = std::min(room.x, room.y);
    // A size of 1000x2000 on a usable desktop of 1600x1000 has room 1.6 and 0.5, so it becomes
    // 450x900: half, then nine tenths, with the proportions kept. Neither side falls below 1.
    return tightest >= 1 ? size : glm::max(size * tightest * kMostOfTheDesktop, 1.f);
}

void TakeWindowSize(int width, int height)
{
    // Noted before the Screen is told, so that FollowScreen finds a difference only if the Screen
    // settles on another size.
    windowSize = {width, height};
    Screen::Resize(width, height);
}

void MakeWindow(const std::string& title, glm::ivec2 size)
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // Creating the context also makes it current on this thread, which Gpu::AdoptCurrentContext
    // relies on later.
    if (!window || !SDL_GL_CreateContext(window))
        Fail(SDL_GetError());

    // The frame loop does the pacing, and stepped frames must not wait for the display.
    SDL_GL_SetSwapInterval(0);
    TakeWindowSize(size.x, size.y);
}

// The screen turns when the game allows only the other orientation, and the window turns with it.
void FollowScreen()
{
    const glm::ivec2 screen(Screen::Width(), Screen::Height());
    if (!window || screen == windowSize)
        return;
    // Recorded at once, without waiting for the size event; otherwise a late or refused resize
    // would be requested again on each frame.
    windowSize = screen;
    SDL_SetWindowSize(window, screen.x, screen.y);
}

void ShareClipboard()
{
    Clipboard::write = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    Clipboard::read = [] {
        // SDL allocates the text and expects it back through SDL_free, so it is copied into a
        // string first. A null result reads as empty.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
}

void SetPaused(bool paused)
{
    // Maximizing and restoring both report false, so listeners are called only when the state
    // really changes.
    if (std::exchange(isPaused, paused) != paused)
        Application::pauseChanged(paused);
}

void HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    // Also sent after SDL_SetWindowSize, so a size requested by FollowScreen comes back through
    // here.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return TakeWindowSize(event.data1, event.data2);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::focusChanged(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::focusChanged(false);
    case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
    default: return;
    }
}

void PollEvents()
{
    // Equality means a mismatch: the game wants to stay awake while the screen saver is enabled,
    // or the reverse.
    if (Screen::staysAwake == static_cast<bool>(SDL_IsScreenSaverEnabled()))
        Screen::staysAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Application::Quit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window);
        else
            QueueInput(event);
    }
    // Runs after the queue is drained, so the window follows the last size rather than one in
    // between.
    FollowScreen();
}

} // namespace

void Window::Open(const std::string& title, int width, int height)
{
    StartVideo();
    MakeWindow(title, FitToDesktop({width, height}));
    // The Screen may have turned the requested size for the game's orientation; the window is
    // matched before the first frame.
    FollowScreen();
    Gpu::AdoptCurrentContext();
    Rendering::SetHasWindow(true);
    ShareClipboard();

    FrameLoop::Add(Phase::Events, PollEvents);
    FrameLoop::Add(Phase::Present, [] { SDL_GL_SwapWindow(window); });
}

void Window::Resize(int width, int height)
{
    Screen::Resize(width, height);
    FollowScreen();
}

} // namespace vandrel
