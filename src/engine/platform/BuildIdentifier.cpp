/*
 * Joins the configured version with the size and modification time of the running executable, both
 * in hexadecimal.
 */
#include "engine/platform/BuildIdentifier.h"

#include "engine/platform/Application.h"

#include <sys/stat.h>

namespace vandrel {

std::string BuildIdentifier()
{
    struct stat program {};
    stat("/proc/self/exe", &program);
    return fmt::format("{}-{:x}-{:x}", Application::Info().version, program.st_size, program.st_mtime);
}

} // namespace vandrel
