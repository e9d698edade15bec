// Draws a frame: each camera in the order of its depth, then the overlay on top.
#pragma once

#include "engine/gpu/Picture.h"

#include <functional>

namespace vandrel {

class DrawList;

class Rendering {
public:
    // Is asked once for each camera and once for the overlay, whether or not pixels are drawn. It only submits: it
    // runs no game code and destroys nothing.
    using Source = std::function<void(DrawList&)>;
    static void AddSource(Source source);

    // Without a window this sorts and batches, but leaves the graphics device alone.
    static void RunFrame();
    static void SetHasWindow(bool hasWindow);

    // Of the last frame, with or without a window.
    static int DrawCalls();

    // Draws the screen as things stand now.
    static Picture Capture();

    // Writes a PNG at the end of this frame. A relative path lies in the persistent-data folder.
    static void SaveScreenshot(const std::string& path);
};

} // namespace vandrel
