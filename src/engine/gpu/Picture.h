// Pixels in main memory, the bottom row first, and the files that they are read from and written to.
#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>
#include <vector>

namespace vandrel {

enum class PixelFormat {
    Rgba,
    Alpha, // one byte a pixel, which reads as white with that alpha
};

class Picture {
public:
    static constexpr int kMaxSide = 8192;

    // Transparent. Throws for a side outside 1..kMaxSide.
    explicit Picture(int width = 1, int height = 1, PixelFormat format = PixelFormat::Rgba);
    static void CheckSize(int width, int height);

    // From PNG or JPEG. Throws for anything else.
    static Picture Decode(std::string_view file);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    PixelFormat Format() const { return format; }
    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    // Outside the picture, a read gives the nearest edge and a write does nothing.
    Color32 Get(int x, int y) const;
    void Set(int x, int y, Color32 color);
    void Fill(Color32 color);

    uint8_t* Row(int y) { return bytes.data() + Offset(0, y); }
    const uint8_t* Row(int y) const { return bytes.data() + Offset(0, y); }

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * BytesPerPixel(); }

    int width, height;
    PixelFormat format;
    std::vector<uint8_t> bytes;
};

} // namespace vandrel
