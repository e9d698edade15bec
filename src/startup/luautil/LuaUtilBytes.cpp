// Bytes, which scripts hold as strings, and the pictures that are made of them.
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Encoding.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "startup/luautil/LuaUtil.h"

namespace vandrel {
namespace {

using ByteList = std::vector<uint8_t>;

std::string ByteToString(const std::string& bytes)
{
    std::u32string characters;
    for (const unsigned char byte : bytes)
        characters += byte;
    return EncodeUtf8(characters);
}

// Takes exactly `count` digits off the text.
char32_t TakeNumber(std::string_view& text, size_t count, int base)
{
    uint32_t number = 0;
    if (text.size() < count ||
        std::from_chars(text.data(), text.data() + count, number, base).ptr != text.data() + count)
        throw Error("an escape sequence lacks its digits");
    text.remove_prefix(count);
    return number;
}

// A character beyond 16 bits is written as two escapes.
char32_t TakeUtf16(std::string_view& text)
{
    constexpr char32_t kFirstHalf = 0xd800, kSecondHalf = 0xdc00, kHalfSize = 0x400, kBeyond16Bits = 0x10000;
    const char32_t unit = TakeNumber(text, 4, 16);
    if (unit - kFirstHalf >= 2 * kHalfSize)
        return unit;
    if (unit >= kSecondHalf || !text.starts_with("\\u"))
        return kReplacementCharacter;
    std::string_view rest = text.substr(2);
    const char32_t second = TakeNumber(rest, 4, 16);
    if (second - kSecondHalf >= kHalfSize)
        return kReplacementCharacter;
    text = rest;
    return kBeyond16Bits + (unit - kFirstHalf) * kHalfSize + (second - kSecondHalf);
}

// What follows a backslash. A character without a meaning there stands for itself.
char32_t TakeEscaped(std::string_view& text)
{
    constexpr std::u32string_view kLetters = U"abefnrtv", kMeanings = U"\a\b\x1b\f\n\r\t\v";
    if (text.empty())
        throw Error("the text ends in a backslash");
    if (const size_t octal = std::min(text.find_first_not_of("01234567"), text.size()))
        return TakeNumber(text, std::min<size_t>(octal, 3), 8);
    const char32_t letter = TakeCodePoint(text);
    if (letter == 'u')
        return TakeUtf16(text);
    if (letter == 'x')
        return TakeNumber(text, 2, 16);
    const size_t known = kLetters.find(letter);
    return known == kLetters.npos ? letter : kMeanings[known];
}

std::string ConvertUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        const char32_t next = TakeCodePoint(text);
        characters += next == '\\' ? TakeEscaped(text) : next;
    }
    return EncodeUtf8(characters);
}

// The picture brings its own size; the given one stays for bytes that are no picture.
Ref<Sprite> SpriteOf(std::string_view file, int width, int height)
{
    const Ref<Texture> texture = MakeRef<Texture>(width, height);
    texture->LoadImage(file);
    return MakeRef<Sprite>(texture);
}

Ref<Sprite> LoadImageFromByte(const std::string& bytes)
{
    constexpr int kSide = 110;
    return SpriteOf(bytes, kSide, kSide);
}

} // namespace

void LuaUtil::DescribeBytes(TypeBuilder<LuaUtil>& type)
{
    type.Function("GetByteList", [] { return ByteList(); })
        .Function("ScriptTableToByte", [](const ByteList& bytes) { return std::string(bytes.begin(), bytes.end()); })
        .Function("ByteToString", &ByteToString)
        .Function("ConvertUtf8", &ConvertUtf8)
        .Function("CreateSpriteByPng", [](const std::string& path, int width,
                                          int height) { return SpriteOf(ReadFile(path), width, height); })
        .Function("LoadImageFromByte", &LoadImageFromByte)
        .Function("ConvertFromBase64String",
                  [](const std::string& text) { return LoadImageFromByte(FromBase64(text)); })
        .Function("CreateRenderTexture", [](int width, int height) { return MakeRef<RenderTexture>(width, height); });

    // No format has ever been chosen for these two.
    type.Function("Compress", [](const std::string&) { return ""; })
        .Function("Decompress", [](const std::string&) { return ""; })
        .Function("Decompress", [](const ByteList&) { return ""; });
}

} // namespace vandrel
