/*
 * Supplies the source and build folders set at compile time, and temporary folders.
 */
#include "support/Folders.h"

#include <cstdlib>

namespace vandrel::test {

std::filesystem::path SourceFolder()
{
    return SOURCE_DIR;
}
std::filesystem::path BuildFolder()
{
    return BUILD_DIR;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "vandrel-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so `pattern` is the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace vandrel::test
