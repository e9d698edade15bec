/*
 * Holds pixels in one packed byte array and converts them from PNG or JPEG and to PNG. Rows are
 * stored bottom first while the files have the top row first, so Decode and EncodePng each turn
 * the picture over. Sizes pass through CheckSize before memory is taken for the pixels.
 */
#include "engine/gpu/Picture.h"

#include "engine/base/Error.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace vandrel {

namespace {

constexpr int kRgbaChannels = 4;

// The decoder knows more formats, but some of them have no signature and would let any bytes pass for a picture.
bool IsPngOrJpeg(std::string_view file)
{
    return file.starts_with("\x89PNG") || file.starts_with("\xFF\xD8\xFF");
}

} // namespace

Picture::Picture(int width, int height, PixelFormat format) : width(width), height(height), format(format)
{
    // Must come before the resize: it rules out negative sides and limits the array to 8192 * 8192
    // * 4 bytes, or 256 MiB.
    CheckSize(width, height);
    bytes.resize(Offset(0, height));
}

void Picture::CheckSize(int width, int height)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw Error("a picture cannot be {}x{}: its sides are 1 to {} pixels", width, height, kMaxSide);
}

Picture Picture::Decode(std::string_view file)
{
    // The decoder takes the length as an int, so a longer file is refused before the cast.
    if (!IsPngOrJpeg(file) || file.size() > INT_MAX)
        throw Error("not a PNG or JPEG picture");

    const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
    const auto size = static_cast<int>(file.size());
    int width = 0, height = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr))
        throw Error("the picture's header is damaged");
    // Only the header has been read so far, so an oversized picture is refused before its pixels
    // are unpacked.
    CheckSize(width, height);

    // Asks for four channels whatever the file has, to match the Rgba picture below. The pointer
    // frees the pixels even if making that picture throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kRgbaChannels), stbi_image_free);
    if (!decoded)
        throw Error("the picture's data is damaged");

    Picture picture(width, height);
    // In a picture 3 rows high, decoded row 0 goes to row 2. Offset(width, 0) is the length of a
    // row in bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.Row(height - 1 - y), decoded.get() + picture.Offset(0, y), picture.Offset(width, 0));
    return picture;
}

std::string Picture::EncodePng() const
{
    // Get widens an Alpha picture to four channels, so both formats are written as RGBA.
    std::vector<Color32> topDown;
    topDown.reserve(static_cast<size_t>(width) * height);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            topDown.push_back(Get(x, y));
    }

    std::string file;
    // Captures nothing, as the library wants a plain function pointer; the string comes in through
    // the first argument.
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &file, width, height, kRgbaChannels, topDown.data(), 0))
        throw Error("the picture could not be encoded");
    return file;
}

Color32 Picture::Get(int x, int y) const
{
    const uint8_t* pixel = &bytes[Offset(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1))];
    if (format == PixelFormat::Alpha)
        return {255, 255, 255, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Picture::Set(int x, int y, Color32 color)
{
    if (!Contains(x, y))
        return;
    // An Alpha picture drops the colour and keeps its alpha. The copy below relies on Color32
    // being four bytes in the order r, g, b, a, which Get reads back.
    if (format == PixelFormat::Alpha)
        bytes[Offset(x, y)] = color.a;
    else
        std::memcpy(&bytes[Offset(x, y)], &color, sizeof color);
}

void Picture::Fill(Color32 color)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            Set(x, y, color);
    }
}

} // namespace vandrel
