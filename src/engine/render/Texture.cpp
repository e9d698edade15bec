/*
 * Keeps a picture in memory and, once drawn with, a second copy on the graphics device, and tracks
 * which one is ahead. Edits go to memory and widen a range of changed rows, which OnGpu uploads
 * before the next draw. When the device's copy has been drawn into, gpuIsNewer is set and Pixels
 * reads it back before anyone uses the memory.
 */
#include "engine/render/Texture.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"

#include <bit>

namespace vandrel {

namespace {

struct SolidTextures {
    std::map<uint32_t, Ref<Texture>> byColor;
};

} // namespace

void Texture::Describe(TypeBuilder<Texture>& type)
{
    type.ForScripts()
        .Enum<TextureFilter>({{"Nearest", TextureFilter::Nearest},
                              {"Smooth", TextureFilter::Smooth},
                              {"Mipmapped", TextureFilter::Mipmapped}})
        .Enum<TextureWrap>(
            {{"Clamp", TextureWrap::Clamp}, {"Repeat", TextureWrap::Repeat}, {"Mirror", TextureWrap::Mirror}})
        .New<int, int>()
        .Property("width", &Texture::Width)
        .Property("height", &Texture::Height)
        .Field("filter", &Texture::filter)
        .Field("wrap", &Texture::wrap)
        .Method("GetPixel", &Texture::GetPixel)
        .Method("SetPixel", &Texture::SetPixel)
        .Method("LoadImage", &Texture::LoadImage)
        .Method("EncodePng", &Texture::EncodePng);
}

Texture::Texture(int width, int height, PixelFormat format) : picture(width, height, format) {}

Texture::Texture(Picture picture) : picture(std::move(picture)) {}

Ref<Texture> Texture::Decode(std::string_view file)
{
    return MakeRef<Texture>(Picture::Decode(file));
}

Ref<Texture> Texture::Solid(Color color)
{
    // The key is the colour in 8 bits per channel, so colours that round alike share a texture. An
    // entry whose texture is gone is filled anew.
    Ref<Texture>& texture = Immortal<SolidTextures>().byColor[std::bit_cast<uint32_t>(ToColor32(color))];
    if (!texture) {
        texture = MakeRef<Texture>(1, 1);
        texture->SetPixel(0, 0, color);
    }
    return texture;
}

const Picture& Texture::Pixels() const
{
    // The flag is cleared here, so the slow read happens once after drawing. It may be set only
    // while onGpu exists.
    if (std::exchange(gpuIsNewer, false))
        picture = onGpu->Read();
    return picture;
}

void Texture::SetPixel(int x, int y, Color color)
{
    if (picture.Contains(x, y))
        EditRows(y, y + 1).Set(x, y, ToColor32(color));
}

Picture& Texture::EditRows(int firstRow, int endRow)
{
    // Fetches what was drawn on the device first, or the edit would land on old pixels.
    Pixels();
    const bool hasChanges = firstChangedRow < endChangedRow;
    // The range excludes its end and is empty when both are equal. With rows 2 to 5 waiting, an
    // edit of 8 to 9 makes it 2 to 9, so the rows between are uploaded too. Both ends are kept
    // within the picture.
    firstChangedRow = std::max(hasChanges ? std::min(firstChangedRow, firstRow) : firstRow, 0);
    endChangedRow = std::min(hasChanges ? std::max(endChangedRow, endRow) : endRow, Height());
    return picture;
}

void Texture::Replace(Picture newPicture)
{
    picture = std::move(newPicture);
    gpuIsNewer = false;
    // The new picture may differ in size or format, so OnGpu has to make a new texture.
    onGpu.reset();
}

bool Texture::LoadImage(std::string_view file)
{
    try {
        // Decode throws before Replace begins, which leaves the old picture whole.
        Replace(Picture::Decode(file));
        return true;
    } catch (const Error&) {
        return false;
    }
}

Ref<Object> Texture::Copy() const
{
    // Goes through Pixels so that the copy includes what was drawn on the device.
    const auto copy = MakeRef<Texture>(Pixels());
    copy->SetName(Name());
    copy->filter = filter;
    copy->wrap = wrap;
    return copy;
}

GpuTexture& Texture::OnGpu()
{
    if (!onGpu) {
        onGpu = std::make_unique<GpuTexture>(Width(), Height(), picture.Format());
        // A new texture holds none of the picture yet, so all rows are marked for the upload
        // below.
        Edit();
    }
    if (firstChangedRow < endChangedRow)
        onGpu->UploadRows(picture, firstChangedRow, endChangedRow);
    firstChangedRow = endChangedRow = 0;
    return *onGpu;
}

} // namespace vandrel
