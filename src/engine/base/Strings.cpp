/*
 * Works on UTF-8 text held as bytes. Case changes, searches, splits and joins go byte by byte,
 * which is enough because bytes below 0x80 never occur inside a longer UTF-8 character. Only the
 * white space check and the decoding need whole characters, and both get them from TakeCodePoint,
 * which shortens the view it is given. Nothing here throws on invalid input: broken bytes decode
 * to the replacement character, and a bad format comes back unchanged.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <bit>

namespace vandrel {
namespace {

// Leaves bytes from 0x80 up alone, so multi-byte characters come through whole.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsWhiteSpace(char32_t c)
{
    constexpr std::u32string_view kOthers = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (c >= U'\t' && c <= U'\r') || (c >= 0x2000 && c <= 0x200A) || kOthers.find(c) != kOthers.npos;
}

bool IsScalarValue(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}
int EncodedLength(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

} // namespace

std::string ToLower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

// Folds each pair of bytes while comparing, so no lowered copies are made.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Lower, Lower);
}
// An empty piece is found in every text.
bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != text.npos;
}

// Decodes forwards from the start, since a character's width is known from its first byte. `begin`
// stays at the first character that is not white, `end` moves past each later one: "  a b " gives
// 2 and 5, so "a b". A text of white space alone leaves both at the size, hence an empty view. The
// result points into the caller's text and lives no longer than that.
std::string_view Trim(std::string_view text)
{
    size_t begin = text.size(), end = text.size();
    for (std::string_view rest = text; !rest.empty();) {
        const size_t at = text.size() - rest.size();
        if (!IsWhiteSpace(TakeCodePoint(rest))) {
            begin = std::min(begin, at);
            end = text.size() - rest.size();
        }
    }
    return text.substr(begin, end - begin);
}

// "a,,b" gives "a", "" and "b"; what follows the last separator is added after the loop, even when
// empty.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i)
        result.append(i ? separator : "").append(pieces[i]);
    return result;
}

// Goes on behind each match and never searches what it has put in, so `to` may contain `from`.
// "aaa" with "aa" replaced by "b" becomes "ba". An empty `from` would match at 0 forever, so it
// skips the loop.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string FormatText(std::string_view format, const std::vector<std::string>& arguments)
{
    std::string result;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            // Arguments are appended to the result and not scanned, so braces inside them stay as
            // they are.
            result += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            // A doubled brace stands for one; the increment here skips its twin.
            result += format[at++];
        } else {
            // A lone '}' or an unclosed '{' gets arguments.size() as its index, and text that is
            // no number gets npos. Both fail the one range check below, which drops the partial
            // result and returns the whole format.
            const size_t close = c == '{' ? format.find('}', at) : format.npos;
            const size_t index = close == format.npos
                                     ? arguments.size()
                                     : ParseNumber<size_t>(format.substr(at + 1, close - at - 1)).value_or(format.npos);
            if (index >= arguments.size())
                return std::string(format);
            result += arguments[index];
            at = close;
        }
    }
    return result;
}

// Takes the lead byte off first and the rest only once all of it has proved valid. After a bad
// sequence the next call therefore resumes at the byte behind the lead, and every call takes at
// least one byte, so loops over it end.
char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The lead's leading one bits give the length. For C3 A9 that is 2; the mask 0x1F leaves 3,
    // and 3 << 6 | 0x29 is 0xE9. A stray continuation byte counts 1 and is refused.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || std::ssize(text) < length - 1)
        return kReplacementCharacter;
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses surrogates, values past 0x10FFFF, and longer spellings than needed, such as C0 80
    // for 0.
    if (!IsScalarValue(character) || EncodedLength(character) != length)
        return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return character;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    // Each character takes at least one byte, so this is always enough.
    characters.reserve(text.size());
    while (!text.empty())
        characters += TakeCodePoint(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters)
{
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t c : characters) {
        c = IsScalarValue(c) ? c : kReplacementCharacter;
        int following = EncodedLength(c) - 1;
        // The lead carries the topmost bits and each following byte six more. 0xE9 has one
        // following byte: 0xC0 | 3 is C3, then 0x80 | 0x29 is A9.
        text += static_cast<char>(kLeads[following] | c >> 6 * following);
        while (following--)
            text += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
    }
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

} // namespace vandrel
