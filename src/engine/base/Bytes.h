// Reads and writes the fields of little-endian binary formats. A text is a 16-bit length and that many bytes.
#pragma once

#include "engine/base/Error.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace vandrel {

static_assert(std::endian::native == std::endian::little);

// Throws when the data ends before a field does.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    size_t Remaining() const { return rest.size(); }

    std::string_view Bytes(size_t count)
    {
        if (count > rest.size())
            throw Error("the data ends early: {} bytes are needed and {} are left", count, rest.size());
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    template <std::integral Number>
    Number Read()
    {
        Number number;
        std::memcpy(&number, Bytes(sizeof number).data(), sizeof number);
        return number;
    }

    std::string_view Text() { return Bytes(Read<uint16_t>()); }

    // The length of a list, refused when the rest of the data could not hold it. So it is safe to reserve.
    template <std::integral Number>
    size_t Count(size_t leastItemSize)
    {
        const Number count = Read<Number>();
        if (std::cmp_less(count, 0) || std::cmp_greater(count, rest.size() / leastItemSize))
            throw Error("a count of {} does not fit the {} bytes that are left", count, rest.size());
        return static_cast<size_t>(count);
    }

private:
    std::string_view rest;
};

class ByteWriter {
public:
    const std::string& Written() const { return written; }

    void Bytes(std::string_view bytes) { written += bytes; }

    // Throws when the value does not fit the field.
    template <std::integral Number>
    void Write(std::integral auto value)
    {
        if (!std::in_range<Number>(value))
            throw Error("{} does not fit a field of {} bytes", value, sizeof(Number));
        const auto number = static_cast<Number>(value);
        written.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    void Text(std::string_view text)
    {
        Write<uint16_t>(text.size());
        Bytes(text);
    }

private:
    std::string written;
};

} // namespace vandrel
