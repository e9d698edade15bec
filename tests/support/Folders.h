// Where tests find the build's output, and where they may write.
#pragma once

#include <filesystem>

namespace vandrel::test {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& below) const { return path / below; }

private:
    std::filesystem::path path;
};

} // namespace vandrel::test
