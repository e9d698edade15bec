/*
 * Sets up an OpenGL ES 3 context, either the window's or one without a display, and turns the
 * engine's drawing states into GL calls. Both ways end in AdoptCurrentContext, which binds the one
 * pair of buffers that Upload fills and DrawTriangles reads. GL keeps the state between calls, so
 * whatever a caller sets holds for later draws until it is set again.
 */
#include "engine/gpu/Gpu.h"

#include "engine/base/Error.h"
#include "engine/platform/SystemInfo.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdlib>

namespace vandrel {

namespace {

constexpr GLuint kAllStencilBits = 0xFF;
constexpr float kFarthestPixel = 1 << 15;

bool started = false;

// The last argument of setenv is 0, so a value already in the environment is kept.
void MakeContextWithoutDisplay()
{
    // A run without a window is a test or a build step, and should leave nothing in the user's home.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);

    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
        throw Error("cannot draw without a display: EGL has no surfaceless platform (error {:#x})", eglGetError());

    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // Without a surface there is no window to draw to, so the pixels must go into a framebuffer
    // object, such as GpuTexture makes.
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw Error("cannot make an OpenGL ES 3 context (EGL error {:#x})", eglGetError());
}

// One pair of buffers serves every draw and stays bound. The locations are the order of Vertex's fields.
void BindVertexBuffers()
{
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    GLuint location = 0;
    // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0. The
    // pointers stay tied to the buffer bound now, which is why Upload can refill it without
    // setting them again.
    const auto attribute = [&](GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(3, GL_FLOAT, offsetof(Vertex, position));
    attribute(3, GL_FLOAT, offsetof(Vertex, normal));
    attribute(4, GL_FLOAT, offsetof(Vertex, tangent));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    for (const size_t uv : {offsetof(Vertex, uv0), offsetof(Vertex, uv1), offsetof(Vertex, uv2), offsetof(Vertex, uv3)})
        attribute(2, GL_FLOAT, uv);
}

void Enable(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

void SetBlend(Blend blend)
{
    Enable(GL_BLEND, blend != Blend::Off);
    switch (blend) {
    case Blend::Off: break;
    // Alpha has a factor of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75. With the colour's factor it would come out as 0.5.
    case Blend::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // Here and in Multiply the target's alpha stays as it was.
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

// Clamps before converting, so that a huge coordinate still fits an int: -3 gives 0, 10.6 gives 11
// and 1e9 gives 32768.
int NearestPixel(float coordinate)
{
    return ToInt(std::round(std::clamp(coordinate, 0.f, kFarthestPixel)));
}

} // namespace

void Gpu::AdoptCurrentContext()
{
    started = true;
    SystemInfo::SetGraphics({.name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))});
    BindVertexBuffers();
    // Picture packs its rows without padding. With GL's default of 4, a one-byte format 5 pixels
    // wide would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL takes counter-clockwise as the front by default, while Geometry winds clockwise.
    glFrontFace(GL_CW);
}

void Gpu::Require()
{
    if (started)
        return;
    // When this throws, started is still false and the next call tries again.
    MakeContextWithoutDisplay();
    AdoptCurrentContext();
}

bool Gpu::IsStarted()
{
    return started;
}

void Gpu::DrawToWindow(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void Gpu::Clear(std::optional<Color> color)
{
    // glClear obeys the scissor, the colour mask and the depth mask, so all three are opened
    // first. They stay open afterwards, until the next calls that set them.
    SetScissor(std::nullopt);
    SetStencil(StencilStep::Draw, 0);
    glDepthMask(GL_TRUE);
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::SetRaster(const RasterState& state)
{
    SetBlend(state.blend);
    Enable(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);

    // Switching the test off would switch the writes off with it.
    Enable(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

void Gpu::SetStencil(StencilStep step, int level)
{
    const bool draws = step == StencilStep::Draw;
    // Drawing at level 0 needs no test. Raise and Lower need it even there, because the stencil
    // buffer is not written while the test is off. Raise at level 0 turns 0 into 1 under the
    // shape, Draw at level 1 then shows only there, and Lower at level 1 turns it back into 0.
    Enable(GL_STENCIL_TEST, !draws || level > 0);
    glStencilFunc(GL_EQUAL, level, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, draws ? GL_KEEP : step == StencilStep::Raise ? GL_INCR : GL_DECR);
    glColorMask(draws, draws, draws, draws);
}

void Gpu::SetScissor(const std::optional<Rect>& pixels)
{
    Enable(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels)
        return;
    // Rounds the edges and not the size, so neighbours meet without a gap: 0 to 10.5 and 10.5 to
    // 20 both have their common edge at 11. An inverted rectangle becomes empty, as GL rejects a
    // negative size.
    const int left = NearestPixel(pixels->x), bottom = NearestPixel(pixels->y);
    const int right = NearestPixel(pixels->Max().x), top = NearestPixel(pixels->Max().y);
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

void Gpu::Upload(const Geometry& geometry)
{
    const std::span vertices(geometry.vertices);
    const std::span indices(geometry.indices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void Gpu::DrawTriangles(size_t firstIndex, size_t indexCount)
{
    // With an index buffer bound, the pointer is an offset in bytes: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

} // namespace vandrel
