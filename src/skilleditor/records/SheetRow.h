// A record flattened into one row of a spreadsheet.
#pragma once

#include "engine/base/Error.h"

#include <map>
#include <string>

namespace vandrel {

// From a key to its column, counted from 1.
using ColumnMap = std::map<std::string, int>;

// From a column to its text.
using Cells = std::map<int, std::string>;

class SheetRow {
public:
    explicit SheetRow(const ColumnMap& columns) : columns(columns) {}

    template <class T>
    void Put(const std::string& key, const T& value, size_t offset = 0)
    {
        const auto column = columns.find(key);
        if (column == columns.end())
            throw Error("the column map has no key \"{}\"", key);
        cells[static_cast<int>(column->second + offset)] = fmt::format("{}", value);
    }

    Cells cells;

private:
    const ColumnMap& columns;
};

} // namespace vandrel
