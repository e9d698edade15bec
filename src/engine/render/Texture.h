// A picture to draw with. Edits show from the next draw, and only the rows that changed go to the graphics device.
#pragma once

#include "engine/gpu/GpuTexture.h"
#include "engine/reflect/Object.h"

#include <memory>

namespace vandrel {

class Texture : public Object {
public:
    static void Describe(TypeBuilder<Texture>& type);

    // Transparent. Throws for a size that a Picture cannot have.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);
    explicit Texture(Picture picture);

    // From a PNG or JPEG file's bytes. Throws when they are neither.
    static Ref<Texture> Decode(std::string_view file);

    // One shared pixel of this colour.
    static Ref<Texture> Solid(Color color);

    int Width() const { return picture.Width(); }
    int Height() const { return picture.Height(); }
    Vector2 Size() const { return {Width(), Height()}; }

    const Picture& Pixels() const;
    Color GetPixel(int x, int y) const { return ToColor(Pixels().Get(x, y)); }
    void SetPixel(int x, int y, Color color);

    // For edits in bulk: write to these rows of the result, at once, and leave its size and format as they are.
    Picture& EditRows(int firstRow, int endRow);
    Picture& Edit() { return EditRows(0, Height()); }

    // Takes the picture's size and format too.
    void Replace(Picture newPicture);

    // Like Replace. False, with nothing changed, when the bytes do not decode.
    bool LoadImage(std::string_view file);
    std::string EncodePng() const { return Pixels().EncodePng(); }

    Ref<Object> Copy() const override;

    // For the renderer: starts the graphics device and brings its copy up to date.
    GpuTexture& OnGpu();

    TextureFilter filter = TextureFilter::Smooth;
    TextureWrap wrap = TextureWrap::Clamp;

protected:
    void MarkDrawnInto() { gpuIsNewer = true; }

private:
    mutable Picture picture;
    mutable bool gpuIsNewer = false;
    std::unique_ptr<GpuTexture> onGpu;
    int firstChangedRow = 0, endChangedRow = 0;
};

} // namespace vandrel
