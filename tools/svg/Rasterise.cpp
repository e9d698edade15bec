/*
 * Runs an external converter on a drawing and returns the PNG it prints. RunConverter starts the
 * process, collects its picture, complaints and status, and Rasterise judges them. IsVectorArt and
 * PictureNameOf go by the same lower-case extension, so a file is renamed when it is also
 * converted.
 */
#include "tools/svg/Rasterise.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vandrel::svg {
namespace {

constexpr std::string_view kVectorExtension = ".svg";
constexpr std::string_view kPictureExtension = ".png";

// The converter writes the picture to its standard output and its complaints to its standard error.
struct Conversion {
    std::string picture;
    std::string complaint;
    int status = 0;
};

std::string ReadAll(int descriptor)
{
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count > 0)
            bytes.append(buffer, static_cast<size_t>(count));
        else if (count == 0 || errno != EINTR)
            return bytes;
    }
}

std::string ReadAll(std::FILE* file)
{
    // The converter wrote through a copy of this descriptor, which shares its position, so reading
    // has to go back to the start.
    std::rewind(file);
    return ReadAll(fileno(file));
}

Conversion RunConverter(const fs::path& file)
{
    // A temporary file rather than a second pipe: the converter can never stall on unread
    // complaints while this side is reading the picture.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> complaints(std::tmpfile(), std::fclose);
    int output[2];
    // The flag keeps the original pipe ends out of the converter. The copies made by adddup2 do
    // not inherit it, so its standard output stays open.
    if (!complaints || pipe2(output, O_CLOEXEC) != 0)
        throw Error("cannot start {}: {}", RSVG_CONVERT, std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(complaints.get()), STDERR_FILENO);
    std::string program = RSVG_CONVERT;
    std::string path = file.string();
    char* const arguments[] = {program.data(), path.data(), nullptr};
    pid_t process = 0;
    const int failure = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this side holds a writing end, the read below would never see the end of the data.
    close(output[1]);

    Conversion conversion;
    // Reads before waiting: a picture larger than the pipe's buffer would block the converter, and
    // waitpid would then never return.
    if (failure == 0)
        conversion.picture = ReadAll(output[0]);
    close(output[0]);
    // posix_spawn returns its error number, so the message uses that and not errno.
    if (failure != 0)
        throw Error("cannot start {}: {}", program, std::strerror(failure));
    while (waitpid(process, &conversion.status, 0) < 0 && errno == EINTR) {
    }
    conversion.complaint = ReadAll(complaints.get());
    return conversion;
}

} // namespace

bool IsVectorArt(const fs::path& file)
{
    return file.extension() == kVectorExtension;
}

std::string PictureNameOf(const std::string& name)
{
    return name.ends_with(kVectorExtension)
               ? name.substr(0, name.size() - kVectorExtension.size()) + std::string(kPictureExtension)
               : name;
}

std::string Rasterise(const fs::path& file)
{
    const Conversion conversion = RunConverter(file);
    // A converter killed by a signal has no exit status and counts as failed, as does one that
    // succeeds but prints nothing.
    const bool converted = WIFEXITED(conversion.status) && WEXITSTATUS(conversion.status) == 0;
    if (!converted || conversion.picture.empty()) {
        const std::string_view complaint = Trim(conversion.complaint);
        throw Error("cannot rasterise the drawing: {}", complaint.empty() ? "the converter failed" : complaint);
    }
    return conversion.picture;
}

} // namespace vandrel::svg
