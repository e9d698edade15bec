// Damaged copies of a file, for the tests of whatever reads bytes from outside.
#pragma once

#include <string>
#include <vector>

namespace vandrel::test {

// The file cut off at every byte.
inline std::vector<std::string> Truncations(const std::string& bytes)
{
    std::vector<std::string> copies;
    for (size_t length = 0; length < bytes.size(); ++length)
        copies.push_back(bytes.substr(0, length));
    return copies;
}

// The file with each byte in turn changed in three ways.
inline std::vector<std::string> Changes(const std::string& bytes)
{
    std::vector<std::string> copies;
    for (size_t at = 0; at < bytes.size(); ++at) {
        for (const char flip : {'\x01', '\x7F', '\xFF'})
            copies.emplace_back(bytes)[at] ^= flip;
    }
    return copies;
}

inline std::vector<std::string> Mutations(const std::string& bytes)
{
    std::vector<std::string> copies = Truncations(bytes);
    for (std::string& changed : Changes(bytes))
        copies.push_back(std::move(changed));
    return copies;
}

} // namespace vandrel::test
