// A texture in the graphics device's memory, which can also be drawn into.
#pragma once

#include "engine/gpu/Picture.h"

namespace vandrel {

enum class TextureFilter { Nearest, Smooth, Mipmapped };
enum class TextureWrap { Clamp, Repeat, Mirror };

class GpuTexture {
public:
    // Its pixels are undefined until they are uploaded or drawn.
    GpuTexture(int width, int height, PixelFormat format);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    // The picture has this texture's size and format.
    void UploadRows(const Picture& picture, int firstRow, int endRow);
    void Bind(int unit, TextureFilter filter, TextureWrap wrap);

    // Sends the draws that follow here. A depth and stencil buffer is attached on first use.
    void DrawInto();
    Picture Read();

private:
    void MakeFramebuffer();

    int width, height;
    unsigned texture = 0, framebuffer = 0, depthAndStencil = 0;
    bool mipmapsAreStale = true;
};

} // namespace vandrel
