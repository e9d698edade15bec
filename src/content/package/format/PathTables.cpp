/*
 * Splits a path into folder prefix, name and extension, joins the pieces again, and stores many
 * paths as a name with two table indexes. When writing, WritePath fills the tables as it goes, so
 * WriteTables gives complete ones only after the last path. When reading, the constructor takes in
 * both tables first, and ReadPath then looks the indexes up in them.
 */
#include "content/package/format/PathTables.h"

namespace vandrel {
namespace {

// Table entries are repeated in every path, so long ones would let a small file ask for much memory.
constexpr size_t kMaxTableEntrySize = 1024;

std::string_view EntryOf(const std::vector<std::string_view>& table, int index)
{
    // No entry yields an empty piece instead of an error.
    const std::optional<size_t> place = TableIndex(index, table.size());
    if (place && table[*place].size() > kMaxTableEntrySize)
        throw Error("a piece of a path is longer than {} bytes", kMaxTableEntrySize);
    return place ? table[*place] : std::string_view();
}

} // namespace

PathPieces PathPieces::Of(std::string_view path)
{
    // Without a slash rfind gives npos, and adding 1 wraps it to 0: the prefix is empty and the
    // whole path is the file.
    const size_t nameStart = path.rfind('/') + 1;
    const std::string_view file = path.substr(nameStart);
    // Without a dot the npos is cut to the file's size, leaving the extension empty.
    // "a/b.c/x.tar.gz" splits into "a/b.c/", "x.tar" and ".gz"; the dot in the folder plays no
    // part.
    const size_t dot = std::min(file.rfind('.'), file.size());
    return {path.substr(0, nameStart), file.substr(0, dot), file.substr(dot)};
}

std::string PathPieces::Joined(std::string_view root) const
{
    std::string path;
    path.reserve(root.size() + prefix.size() + name.size() + extension.size());
    path.append(root).append(prefix).append(name).append(extension);
    return path;
}

std::optional<size_t> TableIndex(int index, size_t tableSize)
{
    // cmp_greater_equal compares by true value, so -2 does not turn into a huge index here but
    // goes on to CheckIndex, which rejects it.
    if (index == -1 || std::cmp_greater_equal(index, tableSize))
        return std::nullopt;
    return CheckIndex(index, tableSize);
}

PathTablesReader::PathTablesReader(ByteReader& reader)
    : prefixes(ReadTexts<int32_t>(reader)), extensions(ReadTexts<uint16_t>(reader))
{
}

PathPieces PathTablesReader::ReadPath(ByteReader& reader) const
{
    PathPieces path;
    // The order of name, prefix and extension, and the widths of the indexes, must match
    // WritePath.
    path.name = reader.Text();
    path.prefix = EntryOf(prefixes, reader.Read<int32_t>());
    path.extension = EntryOf(extensions, reader.Read<int16_t>());
    return path;
}

void PathTablesWriter::WritePath(ByteWriter& writer, const PathPieces& path)
{
    writer.Text(path.name);
    writer.Write<int32_t>(prefixes.IndexOf(std::string(path.prefix)));
    writer.Write<int16_t>(extensions.IndexOf(std::string(path.extension)));
}

void PathTablesWriter::WriteTables(ByteWriter& writer) const
{
    WriteTexts<int32_t>(writer, prefixes.Values());
    WriteTexts<uint16_t>(writer, extensions.Values());
}

} // namespace vandrel
