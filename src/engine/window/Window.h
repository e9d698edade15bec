// The program's window: shows the frames, and passes on input, size, focus and the request to close.
#pragma once

#include <string>

namespace vandrel {

class Window {
public:
    // Opens it, scaled down when it would not fit the desktop, and adds its work to the frame.
    // Throws when there is no display or no OpenGL ES 3.
    static void Open(const std::string& title, int width, int height);

    // Changes the size of the screen, and of the window if there is one. The window turns whenever the screen does.
    static void Resize(int width, int height);
};

} // namespace vandrel
