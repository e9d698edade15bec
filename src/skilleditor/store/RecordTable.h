// What the four tables of the store share. A table has two sources: the records that were imported from the game's
// spreadsheets, which it caches, and those that the editor saved into its folder.
#pragma once

#include "skilleditor/store/FormatUtil.h"
#include "skilleditor/store/OrderedMap.h"
#include "skilleditor/store/RecordFiles.h"

namespace vandrel {

using NameIndex = OrderedMap<int, std::string>;

template <class Record>
class RecordTable {
public:
    using Records = OrderedMap<int, Ref<Record>>;

    // `folder` is the scripts' setting, and may change. Without an `extension`, every file in it is a record. Without a
    // `name` there is no index, and whatever needs one fails.
    RecordTable(const std::string& folder, std::string Record::*name, std::string_view extension = ".json")
        : folder(folder), name(name), extension(extension)
    {
    }
    virtual ~RecordTable() = default;

    // Each of these is built again whenever it is found empty.
    Records& EditorRecords()
    {
        if (editorRecords.empty())
            ReadAll(folder, extension, [&](const Ref<Record>& record) {
                if (!editorRecords.emplace(record->id, record))
                    throw Error("the id {} is taken by another file", record->id);
            });
        return editorRecords;
    }

    NameIndex& Index()
    {
        if (index.empty())
            BuildIndex();
        return index;
    }

    Records& IndexedCache()
    {
        Index();
        return cache;
    }

    // Taken from the index once.
    std::vector<std::string>& Names()
    {
        if (!names)
            names = ValuesOf(Index());
        return *names;
    }

    std::vector<Ref<Record>> CachedRecords() const { return ValuesOf(cache); }

    // A saved record is read anew each time, so a save is seen at once.
    Ref<Record> GetData(int id)
    {
        if (IndexedCache().contains(id))
            return cache[id];
        if (const Ref<Record> saved = index.contains(id) ? ReadSaved(id) : nullptr)
            return saved;
        return EditorRecords().contains(id) ? editorRecords[id] : nullptr;
    }

    Ref<Record> ReadSaved(int id) const
    {
        Ref<Record> record;
        if (IsFile(RecordPath(folder, id)))
            ReadRecordFile(RecordPath(folder, id),
                           [&](const std::string&, const std::string& text) { record = Parse(text); });
        return record;
    }

    // Into the cache and the index.
    void Import()
    {
        RequireNames();
        ReadAll(folder + "/ExcelData", ".json", [&](const Ref<Record>& record) { AddImported(record); });
    }

    void WriteIndexFile() const { WriteFile(IndexFile(), FormatUtil::CovertDictionary(index)); }

    // Counting down from below `id`, the first that no editor record, no file and none of `alsoTaken` has.
    int FreeIdBelow(int id, const std::vector<int>& alsoTaken = {})
    {
        while (id > std::numeric_limits<int>::min())
            if (--id; !EditorRecords().contains(id) && !IsFile(RecordPath(folder, id)) &&
                      std::ranges::count(alsoTaken, id) == 0)
                return id;
        throw Error("there is no free id left");
    }

    virtual void ClearCache()
    {
        cache = editorRecords = {};
        index = {};
    }

    template <class Take>
    static void ReadAll(const std::string& from, std::string_view extension, Take take)
    {
        ReadRecordFiles(from, extension, [&](const std::string&, const std::string& text) { take(Parse(text)); });
    }

    Records cache;
    NameIndex index;

protected:
    virtual void BuildIndex()
    {
        RequireNames();
        for (const auto& [id, record] : EditorRecords())
            index.emplace(id, *record.*name);
    }

    virtual void AddImported(const Ref<Record>& record)
    {
        cache[record->id] = record;
        index[record->id] = *record.*name;
    }

    std::string IndexFile() const { return fmt::format("{0}/ExcelData/Record.txt", folder); }

    // A table that was made without a name keeps no index.
    void RequireNames() const
    {
        if (!name)
            throw Error("the records in {} have no names to index", folder);
    }

    std::optional<std::vector<std::string>> names;

private:
    static Ref<Record> Parse(const std::string& text)
    {
        const auto record = FromJsonText<Ref<Record>>(text);
        if constexpr (requires { record->ParseShocks(text); })
            record->ParseShocks(text);
        return record;
    }

    template <class Mapped>
    static std::vector<Mapped> ValuesOf(const OrderedMap<int, Mapped>& map)
    {
        std::vector<Mapped> values;
        for (const auto& entry : map)
            values.push_back(entry.second);
        return values;
    }

    const std::string& folder;
    std::string Record::*name;
    std::string_view extension;
    Records editorRecords;
};

} // namespace vandrel
