/*
 * Keeps a texture on the device, fills it from a Picture or by drawing, and binds it for sampling.
 * Uploading and drawing only mark the mipmaps as stale; Bind rebuilds them when a mipmapped filter
 * next asks for them. The framebuffer is made by the first DrawInto, which Read goes through as
 * well.
 */
#include "engine/gpu/GpuTexture.h"

#include "engine/gpu/Gpu.h"

#include <GLES3/gl3.h>

#include <utility>

namespace vandrel {

namespace {

// The last texture unit that every device has. Uploads go through it, and so leave a draw's bindings alone.
constexpr GLenum kUploadUnit = GL_TEXTURE31;

void BindForUpload(GLuint texture)
{
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GLenum Channels(PixelFormat format)
{
    return format == PixelFormat::Alpha ? GL_RED : GL_RGBA;
}

GLint WrapMode(TextureWrap wrap)
{
    if (wrap == TextureWrap::Clamp)
        return GL_CLAMP_TO_EDGE;
    return wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT : GL_REPEAT;
}

// Lets shaders sample a one-channel texture as white with the stored byte as its alpha, just as
// Picture::Get reads it.
void ReadRedAsAlphaOfWhite()
{
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

} // namespace

GpuTexture::GpuTexture(int width, int height, PixelFormat format) : width(width), height(height)
{
    Gpu::Require();
    glGenTextures(1, &texture);
    BindForUpload(texture);
    const bool isAlpha = format == PixelFormat::Alpha;
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, width, height, 0, Channels(format), GL_UNSIGNED_BYTE,
                 nullptr);
    if (isAlpha)
        ReadRedAsAlphaOfWhite();
}

GpuTexture::~GpuTexture()
{
    // GL ignores the name 0, so a texture that was never drawn into needs no check here.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthAndStencil);
    glDeleteTextures(1, &texture);
}

void GpuTexture::UploadRows(const Picture& picture, int firstRow, int endRow)
{
    BindForUpload(texture);
    // endRow is not included: rows 3 to 5 send two rows, 3 and 4. The source pointer starts at
    // firstRow too, so the picture must be the whole one and not a cut-out.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, endRow - firstRow, Channels(picture.Format()),
                    GL_UNSIGNED_BYTE, picture.Row(firstRow));
    mipmapsAreStale = true;
}

void GpuTexture::Bind(int unit, TextureFilter filter, TextureWrap wrap)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);

    const bool mipmapped = filter == TextureFilter::Mipmapped;
    // The flag is cleared only if the filter is mipmapped; under another filter it waits. The
    // texture must already be bound, since GL builds the mipmaps of the bound one.
    if (mipmapped && std::exchange(mipmapsAreStale, false))
        glGenerateMipmap(GL_TEXTURE_2D);

    // Mipmaps serve only for shrinking, so Mipmapped enlarges as Smooth does.
    const GLint enlarging = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(wrap));
}

void GpuTexture::DrawInto()
{
    if (!framebuffer)
        MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    mipmapsAreStale = true;
}

Picture GpuTexture::Read()
{
    Picture picture(width, height);
    // The texture remains the draw target after reading, so a caller that goes on drawing
    // elsewhere must choose its target again. GL returns the bottom row first, which is Picture's
    // order.
    DrawInto();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Row(0));
    return picture;
}

void GpuTexture::MakeFramebuffer()
{
    glGenRenderbuffers(1, &depthAndStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthAndStencil);
    // The stencil part is what Gpu::SetStencil counts its levels in when drawing goes to a
    // texture.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthAndStencil);
}

} // namespace vandrel
