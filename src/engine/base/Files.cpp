/*
 * Reads, replaces and extends whole files through C streams, and answers questions about paths.
 * Both writers open through OpenForWriting, which makes the parent folders first, and then write
 * through Put, which treats a null stream as one more failed write. Fail reads errno for the
 * cause, so it has to follow the failed call closely.
 */
#include "engine/base/Files.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vandrel {
namespace {

using File = std::unique_ptr<FILE, decltype([](FILE* file) { std::fclose(file); })>;

[[noreturn]] void Fail(std::string_view action, const fs::path& path)
{
    throw Error("cannot {} {}: {}", action, path.string(), std::generic_category().message(errno));
}

File OpenForWriting(const fs::path& path, const char* mode)
{
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    return File(std::fopen(path.c_str(), mode));
}

// An empty text is let through by itself, because fwrite returns 0 for it. The flush brings out
// errors that would otherwise appear only in fclose, whose result the deleter drops.
bool Put(const File& file, std::string_view bytes)
{
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0;
}

} // namespace

std::string ReadFile(const fs::path& path)
{
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file)
        Fail("read", path);
    std::string bytes;
    std::error_code unknown;
    // The size only saves reallocations. The loop reads until nothing more comes, so a file whose
    // size is unknown or changes is still read to its end.
    if (const auto size = fs::file_size(path, unknown); !unknown)
        bytes.reserve(size);
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(file.get()))
        Fail("read", path);
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    // Being in the same folder keeps the rename within one file system, and the thread id keeps
    // two threads that write the same path apart: thread 71 writes "a.txt" through "a.txt.71.tmp".
    const std::string beside = fmt::format("{}.{}.tmp", path.string(), gettid());
    const File file = OpenForWriting(beside, "wbe");
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents.
    if (Put(file, bytes) && fdatasync(fileno(file.get())) == 0 && std::rename(beside.c_str(), path.c_str()) == 0)
        return;
    // Removing the temporary file may change errno, which Fail still has to report.
    const int cause = errno;
    std::remove(beside.c_str());
    errno = cause;
    Fail("write", path);
}

void AppendFile(const fs::path& path, std::string_view bytes)
{
    if (!Put(OpenForWriting(path, "abe"), bytes))
        Fail("append to", path);
}

bool IsFile(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool StaysInsideFolder(std::string_view relativePath)
{
    // The explicit length keeps the null character in the set; without it the literal would end at
    // the backslash.
    constexpr std::string_view kForbidden("\\\0", 2);
    return relativePath.find_first_of(kForbidden) == relativePath.npos &&
           std::ranges::none_of(Split(relativePath, '/'),
                                [](const std::string& step) { return step.empty() || step == "." || step == ".."; });
}

} // namespace vandrel
