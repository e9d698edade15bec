// The module "struct": numbers and texts to and from bytes, by a format. See docs/scripting.md.
#include "engine/scriptlibs/Libraries.h"

#include <lua.hpp>

#include <bit>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace vandrel::lua {
namespace {

// BitsOf() and NumberOf() carry a value in a uint64_t, so no integer may be wider than these 8
// bytes.
constexpr size_t kWidestInteger = 8;
// Count() tests this after each digit, so a long run of digits stops here instead of growing on.
constexpr size_t kLargestCount = 1 << 30;

struct Item {
    enum Kind { End, Padding, Signed, Unsigned, Real, ZeroEnded, Characters } kind;
    // In bytes. It stays 0 where the format alone cannot tell: for 's', for 'c0' and at the end.
    size_t size = 0;
};

// Walks the format text once, an item per call of Next(). It points into the Lua string of
// argument 1, so that argument has to stay on the stack meanwhile.
class Format {
public:
    explicit Format(lua_State* L) : L(L), rest(luaL_checkstring(L, 1)) {}

    // Spaces and byte order marks yield no item: they `continue` the loop, and a mark holds for
    // the items after it until the next mark.
    Item Next()
    {
        while (true) {
            // The terminating zero is not stepped over, so another call at the end yields End
            // again.
            switch (const char option = *rest ? *rest++ : '\0') {
            case ' ': continue;
            case '<': order = std::endian::little; continue;
            case '>': order = std::endian::big; continue;
            case '=': order = std::endian::native; continue;
            case '\0': return {Item::End};
            case 'x': return {Item::Padding, 1};
            case 'b': return {Item::Signed, 1};
            case 'B': return {Item::Unsigned, 1};
            case 'h': return {Item::Signed, 2};
            case 'H': return {Item::Unsigned, 2};
            case 'i': return {Item::Signed, IntegerSize()};
            case 'I': return {Item::Unsigned, IntegerSize()};
            case 'l': return {Item::Signed, 8};
            case 'L': return {Item::Unsigned, 8};
            case 'f': return {Item::Real, sizeof(float)};
            case 'd': return {Item::Real, sizeof(double)};
            case 's': return {Item::ZeroEnded};
            case 'c': return {Item::Characters, Count(1)};
            default: luaL_error(L, "struct: there is no format option '%c'", option);
            }
        }
    }

    // How far the byte at a position is shifted within a number of `size` bytes.
    size_t ShiftOf(size_t position, size_t size) const
    {
        // The first byte of a 4-byte number is shifted by 0 in little endian, and by 8 * (4 - 1 -
        // 0) = 24 in big endian.
        return 8 * (order == std::endian::little ? position : size - 1 - position);
    }

private:
    // Reads the digits after an option, or gives `otherwise` if there are none: "c12" yields 12,
    // "c" yields 1, and "c0" a real 0.
    size_t Count(size_t otherwise)
    {
        if (!std::isdigit(static_cast<unsigned char>(*rest)))
            return otherwise;
        size_t count = 0;
        while (std::isdigit(static_cast<unsigned char>(*rest)))
            if (count = count * 10 + (*rest++ - '0'); count > kLargestCount)
                luaL_error(L, "struct: a count is too large");
        return count;
    }

    size_t IntegerSize()
    {
        const size_t size = Count(sizeof(int));
        if (size < 1 || size > kWidestInteger)
            luaL_error(L, "struct: an integer has 1 to 8 bytes");
        return size;
    }

    lua_State* L;
    const char* rest;
    std::endian order = std::endian::native;
};

// An integer may be given in its signed or its unsigned reading.
uint64_t BitsOf(lua_State* L, int argument, Item item)
{
    const double number = luaL_checknumber(L, argument);
    if (item.kind == Item::Real && item.size == sizeof(double))
        return std::bit_cast<uint64_t>(number);
    if (item.kind == Item::Real) {
        // Infinities and NaN pass, as a float has them too; a finite number beyond the float range
        // is refused, since converting it is undefined.
        luaL_argcheck(L, !std::isfinite(number) || std::abs(number) <= std::numeric_limits<float>::max(), argument,
                      "the number does not fit");
        return std::bit_cast<uint32_t>(static_cast<float>(number));
    }
    // For one byte the span is 256, so -128 up to just below 256 is taken by both 'b' and 'B'. NaN
    // fails the comparisons, and a fraction is cut off towards zero.
    const double span = std::ldexp(1, static_cast<int>(8 * item.size));
    luaL_argcheck(L, number >= -span / 2 && number < span, argument, "the number does not fit");
    // Converting a negative double straight to an unsigned type is undefined, hence the step
    // through int64_t, which keeps the two's complement bits.
    return number < 0 ? static_cast<uint64_t>(static_cast<int64_t>(number)) : static_cast<uint64_t>(number);
}

double NumberOf(uint64_t bits, Item item)
{
    if (item.kind == Item::Real)
        return item.size == sizeof(double) ? std::bit_cast<double>(bits)
                                           : std::bit_cast<float>(static_cast<uint32_t>(bits));
    if (item.kind == Item::Unsigned)
        return static_cast<double>(bits);
    // Moves the number's sign bit to the top, and the arithmetic shift back copies it down: the
    // single byte 0xFF goes up and down by 56 bits and becomes -1.
    const size_t unused = 8 * (kWidestInteger - item.size);
    return static_cast<double>(static_cast<int64_t>(bits << unused) >> unused);
}

// The view points at Lua's own memory and may contain zero bytes; it holds only while the argument
// stays on the stack.
std::string_view TextArgument(lua_State* L, int argument)
{
    size_t length = 0;
    const char* text = luaL_checklstring(L, argument, &length);
    return {text, length};
}

// Argument 1 is the format, so `argument` is raised before each use. Padding takes no argument.
int Pack(lua_State* L)
{
    Format format(L);
    std::string bytes;
    int argument = 1;
    for (Item item; (item = format.Next()).kind != Item::End;) {
        if (item.kind == Item::Padding) {
            bytes += '\0';
        } else if (item.kind == Item::ZeroEnded) {
            const std::string_view text = TextArgument(L, ++argument);
            // Unpack() stops at the first zero byte, so a text with one inside would not come back
            // whole.
            luaL_argcheck(L, text.find('\0') == text.npos, argument, "the string holds a zero byte");
            bytes.append(text) += '\0';
        } else if (item.kind == Item::Characters) {
            const std::string_view text = TextArgument(L, ++argument);
            luaL_argcheck(L, text.size() >= item.size, argument, "the string is too short");
            // A longer text is cut to the count, while 'c0' writes all of it and leaves storing
            // the length to the caller.
            bytes += text.substr(0, item.size ? item.size : text.size());
        } else {
            const uint64_t bits = BitsOf(L, ++argument, item);
            // The cast keeps the lowest 8 bits, so each round writes the one byte that the shift
            // brought down.
            for (size_t i = 0; i < item.size; ++i)
                bytes += static_cast<char>(bits >> format.ShiftOf(i, item.size));
        }
    }
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

// "c0" takes its length from the number before it, which is then not returned.
size_t TakeLength(lua_State* L, int firstResult, size_t available)
{
    // Results start at `firstResult`; without this test the number popped could be one of the
    // arguments.
    if (lua_gettop(L) < firstResult || lua_type(L, -1) != LUA_TNUMBER)
        luaL_error(L, "struct: 'c0' needs a number before it");
    const double length = lua_tonumber(L, -1);
    luaL_argcheck(L, length >= 0 && length <= static_cast<double>(available), 2, "the data is too short");
    lua_pop(L, 1);
    return static_cast<size_t>(length);
}

// Returns the values read and then the position after them. With "Bc0" and the bytes 3, 'a', 'b',
// 'c' it pushes 3, 'c0' replaces that by "abc", and the results are "abc" and 5.
int Unpack(lua_State* L)
{
    constexpr int kArguments = 3;
    Format format(L);
    const std::string_view data = TextArgument(L, 2);
    const double start = luaL_optnumber(L, 3, 1);
    // One past the last byte is allowed, so a position returned at the end of the data can be
    // passed in again.
    luaL_argcheck(L, start >= 1 && start <= static_cast<double>(data.size() + 1), 3,
                  "the position is outside the data");
    std::string_view rest = data.substr(static_cast<size_t>(start) - 1);
    // Fills up missing arguments with nil and drops surplus ones, so that the first result is at
    // index 4 and the count at the end is right.
    lua_settop(L, kArguments);

    // The prefix is removed after the body, which by then has put the true length of 's' and 'c0'
    // into `item.size`.
    for (Item item; (item = format.Next()).kind != Item::End; rest.remove_prefix(item.size)) {
        // One slot for this item and one for the closing position.
        luaL_checkstack(L, 2, "too many results");
        // Counts the zero byte too. If there is none, the size becomes one more than what is left,
        // and the check below refuses it.
        if (item.kind == Item::ZeroEnded)
            item.size = std::min(rest.find('\0'), rest.size()) + 1;
        else if (item.kind == Item::Characters && item.size == 0)
            item.size = TakeLength(L, kArguments + 1, rest.size());
        luaL_argcheck(L, item.size <= rest.size(), 2, "the data is too short");

        if (item.kind == Item::ZeroEnded || item.kind == Item::Characters) {
            lua_pushlstring(L, rest.data(), item.size - (item.kind == Item::ZeroEnded));
        } else if (item.kind != Item::Padding) {
            uint64_t bits = 0;
            // Without the cast to unsigned char a byte from 0x80 up could be sign-extended over
            // the others, and without uint64_t the wide shifts would overflow.
            for (size_t i = 0; i < item.size; ++i)
                bits |= uint64_t{static_cast<unsigned char>(rest[i])} << format.ShiftOf(i, item.size);
            lua_pushnumber(L, NumberOf(bits, item));
        }
    }
    lua_pushnumber(L, static_cast<double>(data.size() - rest.size() + 1));
    return lua_gettop(L) - kArguments;
}

// Adds up the sizes without touching any data: "i4c10x" gives 4 + 10 + 1 = 15.
int Size(lua_State* L)
{
    Format format(L);
    size_t size = 0;
    for (Item item; (item = format.Next()).kind != Item::End; size += item.size)
        luaL_argcheck(L, item.size > 0, 1, "'s' and 'c0' have no fixed size");
    lua_pushnumber(L, static_cast<double>(size));
    return 1;
}

} // namespace

int OpenStruct(lua_State* L)
{
    // The empty last entry ends the list for luaL_setfuncs.
    constexpr luaL_Reg kFunctions[] = {{"pack", Pack}, {"unpack", Unpack}, {"size", Size}, {}};
    lua_newtable(L);
    luaL_setfuncs(L, kFunctions, 0);
    return 1;
}

} // namespace vandrel::lua
