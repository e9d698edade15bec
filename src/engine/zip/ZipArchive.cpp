/*
 * Reads and builds ZIP archives through libzip. Opening indexes the entries by name once; after
 * that the index does not change, so lookups need no lock, while the calls on the shared libzip
 * handle in SizeOf and Read are made under the mutex. Build works the other way: it adds the
 * entries to an archive over a memory buffer, lets zip_close write it, and reads the bytes back
 * from the same buffer.
 */
#include "engine/zip/ZipArchive.h"

#include "engine/base/Error.h"

#include <zip.h>

namespace vandrel {
namespace {

constexpr size_t kBlockSize = 1 << 16;
constexpr size_t kTrustedSize = 16 << 20; // how much is reserved on an entry's word alone
// A DOS date holds the years since 1980, the month from bit 5 and the day, so this is 1 January
// 1980. A fixed date keeps the output the same from run to run.
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1;
constexpr zip_uint32_t kDeflateLevel = 6;

// Takes the source over, also when it fails.
zip* OpenSource(zip_source* source, int flags)
{
    zip_error_t error;
    zip_error_init(&error);
    zip* const archive = source ? zip_open_from_source(source, flags, &error) : nullptr;
    // Copied before zip_error_fini, which frees what the error holds.
    const std::string cause = source ? zip_error_strerror(&error) : "it cannot be read";
    zip_error_fini(&error);
    if (archive)
        return archive;
    // libzip takes over the source only when opening succeeds, so after a failure it is still ours
    // to free.
    zip_source_free(source);
    throw Error("cannot open the archive: {}", cause);
}

bool AddEntry(zip* archive, const std::string& name, const std::string& bytes)
{
    // The buffer is not copied, so the bytes must stay in place until zip_close has written them.
    // On success zip_file_add takes the source; on failure it must be freed here.
    zip_source* const source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0 &&
           zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kDeflateLevel) == 0;
}

std::string ReadSource(zip_source* source)
{
    std::string bytes;
    char block[kBlockSize];
    // The count doubles as the status: opening gives 0 or a negative number, and the loop ends at
    // 0 for the end or below 0 for an error.
    zip_int64_t count = zip_source_open(source);
    while (count >= 0 && (count = zip_source_read(source, block, sizeof block)) > 0)
        bytes.append(block, count);
    zip_source_close(source);
    if (count < 0)
        throw Error("cannot write the archive: {}", zip_error_strerror(zip_source_error(source)));
    return bytes;
}

} // namespace

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const fs::path& path)
{
    std::unique_ptr<ZipArchive> opened(new ZipArchive);
    opened->Open(zip_source_file_create(path.c_str(), 0, -1, nullptr));
    return opened;
}

std::unique_ptr<ZipArchive> ZipArchive::OpenMemory(std::string bytes)
{
    std::unique_ptr<ZipArchive> opened(new ZipArchive);
    // Stored in the object before the source is made, because libzip reads these bytes in place
    // for as long as the archive is open. The destructor discards the archive before the members
    // go.
    opened->memory = std::move(bytes);
    opened->Open(zip_source_buffer_create(opened->memory.data(), opened->memory.size(), 0, nullptr));
    return opened;
}

void ZipArchive::Open(zip_source* source)
{
    archive = OpenSource(source, ZIP_RDONLY | ZIP_CHECKCONS);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // A file without bytes would pass for an archive without entries.
    zip_stat_t whole;
    if (zip_source_stat(source, &whole) != 0 || whole.size == 0)
        throw Error("cannot open the archive: it is empty");
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* const name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        // Folders end with a slash and are left out. Of two entries with the same name the first
        // is kept, since emplace refuses the second, and the name is listed once.
        if (name && !std::string_view(name).ends_with('/') && indexes.emplace(name, index).second)
            names.emplace_back(name);
    }
}

ZipArchive::~ZipArchive()
{
    zip_discard(archive);
}

size_t ZipArchive::SizeOf(std::string_view name) const
{
    const auto found = indexes.find(name);
    const std::lock_guard lock(reading);
    zip_stat_t entry;
    // A failed query gives 0, just like a missing entry.
    return found != indexes.end() && zip_stat_index(archive, found->second, 0, &entry) == 0 ? entry.size : 0;
}

std::string ZipArchive::Read(std::string_view name) const
{
    const auto found = indexes.find(name);
    if (found == indexes.end())
        throw Error("the archive has no entry {}", name);

    const std::lock_guard lock(reading);
    // Declared after the lock, so the file is closed while the mutex is still held.
    const std::unique_ptr<zip_file, decltype(&zip_fclose)> file(zip_fopen_index(archive, found->second, 0), zip_fclose);
    zip_stat_t entry;
    if (!file || zip_stat_index(archive, found->second, 0, &entry) != 0)
        throw Error("cannot read {}: {}", name, zip_strerror(archive));
    if (entry.size > kMaxEntrySize)
        throw Error("cannot read {}: {} bytes are too many", name, entry.size);

    std::string bytes;
    // An entry that states 900 MiB reserves 16 MiB at first; the string grows further only as
    // bytes really arrive.
    bytes.reserve(std::min<size_t>(entry.size, kTrustedSize));
    char block[kBlockSize];
    // The CRC is checked by the read that finds the end.
    while (bytes.size() <= entry.size) {
        // With 10 bytes stated and 10 read, the loop still turns once more to meet the end. An
        // entry that unpacks to more stops after the block that passes the stated size, and fails
        // the check below.
        const zip_int64_t count = zip_fread(file.get(), block, sizeof block);
        if (count < 0)
            throw Error("cannot read {}: {}", name, zip_file_strerror(file.get()));
        if (count == 0)
            break;
        bytes.append(block, count);
    }
    if (bytes.size() != entry.size)
        throw Error("cannot read {}: it does not have its stated size", name);
    return bytes;
}

std::string ZipArchive::Build(const std::map<std::string, std::string>& entries, std::string_view comment)
{
    const std::unique_ptr<zip_source, decltype(&zip_source_free)> output(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // The archive uses up one reference when it is closed or discarded; this second one keeps the
    // buffer alive for ReadSource.
    zip_source_keep(output.get());
    zip* const archive = OpenSource(output.get(), ZIP_TRUNCATE);
    const auto add = [&](const auto& entry) { return AddEntry(archive, entry.first, entry.second); };
    if (!std::ranges::all_of(entries, add) ||
        zip_set_archive_comment(archive, comment.data(), static_cast<zip_uint16_t>(comment.size())) != 0 ||
        zip_close(archive) != 0) {
        // The message belongs to the archive, so it is copied before the discard. A failed
        // zip_close leaves the archive open, which makes the discard necessary.
        const std::string cause = zip_strerror(archive);
        zip_discard(archive);
        throw Error("cannot write the archive: {}", cause);
    }
    return ReadSource(output.get());
}

} // namespace vandrel
