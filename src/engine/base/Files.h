// Whole-file reading and writing. Every failure is thrown with the path and the cause.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vandrel {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);

// Writes beside the place and renames into it, so the file is always whole. Makes the folder when it is missing.
void WriteFile(const fs::path& path, std::string_view bytes);
void AppendFile(const fs::path& path, std::string_view bytes);

// False, and no failure, for whatever cannot be examined.
bool IsFile(const fs::path& path);
bool IsFolder(const fs::path& path);

// Whether a "/"-separated name from outside stays below the folder that it is appended to.
bool StaysInsideFolder(std::string_view relativePath);

} // namespace vandrel
