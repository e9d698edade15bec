// Helpers for UTF-8 texts. Case is ASCII case. Bytes are held in std::string too.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view piece);

// Drops white space, Unicode's too, from both ends.
std::string_view Trim(std::string_view text);

// Keeps empty pieces; the empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// A boolean as log lines show it.
inline const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

// Fills "{0}", "{1}"... in a text that is only known at run time. With a bad placeholder it stays as it stands.
std::string FormatText(std::string_view format, const std::vector<std::string>& arguments);

// The number that the whole text spells, apart from white space around it.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Takes the first character off a text that is not empty. An invalid byte reads as the replacement character.
char32_t TakeCodePoint(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace vandrel
