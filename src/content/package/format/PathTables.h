// How the manifest and the catalog store many paths: each folder and extension once, then a name and two indexes.
#pragma once

#include "engine/base/Bytes.h"

#include <map>
#include <optional>
#include <vector>

namespace vandrel {

struct PathPieces {
    std::string_view prefix; // up to and including the last "/"
    std::string_view name;
    std::string_view extension; // with its dot

    static PathPieces Of(std::string_view path);

    std::string Joined(std::string_view root = {}) const;
};

// -1, or an index beyond the table, means no entry. Any other negative index is thrown.
std::optional<size_t> TableIndex(int index, size_t tableSize);

// What it hands out points into the reader's data.
class PathTablesReader {
public:
    static constexpr size_t kLeastPathSize = 8;

    explicit PathTablesReader(ByteReader& reader);

    PathPieces ReadPath(ByteReader& reader) const;

private:
    std::vector<std::string_view> prefixes;
    std::vector<std::string_view> extensions;
};

// Gives each distinct value an index, in the order in which they are met.
template <class Value>
class ValueTable {
public:
    size_t IndexOf(const Value& value)
    {
        const auto [entry, isNew] = indexes.emplace(value, values.size());
        if (isNew)
            values.push_back(value);
        return entry->second;
    }

    const std::vector<Value>& Values() const { return values; }

private:
    std::map<Value, size_t> indexes;
    std::vector<Value> values;
};

// The tables come first in a file but are only known last, so paths go to a writer of their own.
class PathTablesWriter {
public:
    void WritePath(ByteWriter& writer, const PathPieces& path);
    void WriteTables(ByteWriter& writer) const;

private:
    ValueTable<std::string> prefixes;
    ValueTable<std::string> extensions;
};

template <class Count>
std::vector<std::string_view> ReadTexts(ByteReader& reader)
{
    std::vector<std::string_view> texts(reader.Count<Count>(sizeof(uint16_t)));
    for (std::string_view& text : texts)
        text = reader.Text();
    return texts;
}

template <class Count>
void WriteTexts(ByteWriter& writer, const std::vector<std::string>& texts)
{
    writer.Write<Count>(texts.size());
    for (const std::string& text : texts)
        writer.Text(text);
}

} // namespace vandrel
