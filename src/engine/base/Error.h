// The exception that the engine and the client throw.
#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace vandrel {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::vformat(format, fmt::make_format_args(first, rest...)))
    {
    }
};

// Returns an index that came from outside, or throws when it is not below `count`.
inline size_t CheckIndex(long long index, size_t count)
{
    if (index < 0 || static_cast<size_t>(index) >= count)
        throw Error("index {} is out of range (count {})", index, count);
    return static_cast<size_t>(index);
}

} // namespace vandrel
