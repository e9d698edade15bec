/*
 * Checks that a Picture keeps its pixels through encoding and decoding, that row 0 is the bottom
 * row although image files start at the top, and that bad files and sizes end in an error naming
 * the cause.
 */
#include "engine/gpu/Picture.h"

#include "support/EngineTest.h"
#include "support/Pixels.h"

#include <stb_image_write.h>

namespace vandrel::test {
namespace {

TEST(Picture, SurvivesPngWithItsAlpha)
{
    Picture picture(3, 2);
    picture.Set(2, 0, {10, 20, 30, 40});
    const Picture decoded = Picture::Decode(picture.EncodePng());
    EXPECT_EQ(decoded.Width(), 3);
    EXPECT_EQ(decoded.Get(2, 0), (Color32{10, 20, 30, 40}));
    EXPECT_EQ(decoded.Get(2, 1), (Color32{0, 0, 0, 0}));
}

TEST(Picture, DecodesJpegWithItsFirstRowAtTheTop)
{
    constexpr int kSide = 16;
    std::vector<uint8_t> grey(kSide * kSide, 0);
    // The first half of the bytes is the top 8 rows, so white must come out at y = 15. The edge
    // falls between two 8-pixel JPEG blocks, which keeps it sharp.
    std::fill_n(grey.begin(), grey.size() / 2, 255);
    std::string file;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
    };
    stbi_write_jpg_to_func(append, &file, kSide, kSide, 1, grey.data(), 100);

    const Picture picture = Picture::Decode(file);
    EXPECT_THAT(picture.Get(0, kSide - 1), IsColor(Color::White()));
    EXPECT_THAT(picture.Get(0, 0), IsColor(Color::Black()));
}

TEST(Picture, RefusesDamagedFilesAndAbsurdSizes)
{
    const std::string png = Picture(8, 8).EncodePng();
    std::string wide = png;
    // A PNG stores its width big-endian in bytes 16 to 19, so 00 00 00 08 turns into 00 01 00 08,
    // which is 65536 + 8.
    wide[17] = 1; // the width becomes 65544

    EXPECT_THAT([] { Picture::Decode("<html>"); }, FailsWith("not a PNG or JPEG"));
    EXPECT_THAT([&] { Picture::Decode(png.substr(0, png.size() / 2)); }, FailsWith("damaged"));
    EXPECT_THAT([&] { Picture::Decode(wide); }, FailsWith("65544x8"));
    EXPECT_THAT([] { Picture(0, 4); }, FailsWith("0x4"));
}

} // namespace
} // namespace vandrel::test
