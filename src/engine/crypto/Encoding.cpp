/*
 * Converts bytes to and from hexadecimal and Base64. Hex is worked out here, two characters to a
 * byte. Base64 goes through OpenSSL's block functions, and the code around them sizes the buffers,
 * checks the alphabet and removes what the padding stands for.
 */
#include "engine/crypto/Encoding.h"

#include "engine/base/Error.h"

#include <openssl/evp.h>

#include <charconv>
#include <climits>

namespace vandrel {
namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupCharacters = 4;

// OpenSSL counts in ints.
int Length(std::string_view bytes)
{
    // Half the range, because encoding grows the data by a third and that length must fit an int
    // as well.
    if (bytes.size() > INT_MAX / 2)
        throw Error("{} bytes are too many for Base64", bytes.size());
    return static_cast<int>(bytes.size());
}

unsigned char* Data(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

bool IsBase64Digit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string ToHex(std::string_view bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, so that the shift gives 0 to 15 and never a negative index. 0xAF gives 10 and 15,
    // hence "af".
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string FromHex(std::string_view text)
{
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        unsigned char byte = 0;
        // from_chars stops at the first character that is no digit, so "4g" ends one short of the
        // pair. The size test comes first, to keep an odd last digit from being read past the end.
        if (text.size() < 2 || std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            throw Error("the text is not valid hexadecimal");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes)
{
    const int length = Length(bytes);
    // Room for a group more than the full ones, and for the zero byte that EVP_EncodeBlock writes
    // after the text: 4 bytes give (1 + 1) * 4 + 1 = 9, of which 8 are kept.
    std::string text((bytes.size() / kGroupBytes + 1) * kGroupCharacters + 1, '\0');
    text.resize(EVP_EncodeBlock(Data(text), reinterpret_cast<const unsigned char*>(bytes.data()), length));
    return text;
}

std::string FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (digits.size() % kGroupCharacters != 0 || !std::all_of(digits.begin(), digits.end() - padding, IsBase64Digit))
        throw Error("the text is not valid Base64");

    const int length = Length(digits);
    std::string bytes(digits.size() / kGroupCharacters * kGroupBytes, '\0');
    EVP_DecodeBlock(Data(bytes), Data(digits), length);
    // The decoder writes a zero byte for each padding character: "QQ==" becomes three bytes, and
    // dropping two leaves "A".
    bytes.erase(bytes.size() - padding);
    return bytes;
}

} // namespace vandrel
