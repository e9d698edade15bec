// A ZIP file, open for reading. Once open it may be read on any thread. Every failure is thrown.
#pragma once

#include "engine/base/Files.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

struct zip;
struct zip_source;

namespace vandrel {

class ZipArchive {
public:
    static constexpr size_t kMaxEntrySize = 1 << 30;

    static std::unique_ptr<ZipArchive> OpenFile(const fs::path& path);
    static std::unique_ptr<ZipArchive> OpenMemory(std::string bytes);

    // The bytes of a new archive. The same entries and comment always give the same bytes.
    static std::string Build(const std::map<std::string, std::string>& entries, std::string_view comment = {});

    ~ZipArchive();

    // In the archive's order, without folders.
    const std::vector<std::string>& Names() const { return names; }
    bool Has(std::string_view name) const { return indexes.contains(name); }

    // Unpacked, as the archive states it; 0 for a missing entry.
    size_t SizeOf(std::string_view name) const;

    // Checks the entry's size and CRC.
    std::string Read(std::string_view name) const;

private:
    ZipArchive() = default;

    void Open(zip_source* source);

    std::string memory;
    zip* archive = nullptr;
    mutable std::mutex reading;
    std::vector<std::string> names;
    std::map<std::string, uint64_t, std::less<>> indexes;
};

} // namespace vandrel
