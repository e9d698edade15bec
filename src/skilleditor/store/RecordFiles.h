// The files of the record store: one JSON file for each record, named by its id.
#pragma once

#include "engine/base/Files.h"
#include "engine/reflect/Json.h"

namespace vandrel {

std::string RecordPath(const std::string& folder, int id);

// Replaces the file whole, and returns its path. A folder that is missing is an error, not made: it is likelier to be
// a wrong working directory than a new store.
std::string SaveRecord(const std::string& folder, int id, std::string_view json);

// Hands each file's path and text to `read`, in the order of their names; with an extension, only those that have it.
// A file that fails is logged and thrown. What an interrupted save left behind is passed over.
void ReadRecordFiles(const std::string& folder, std::string_view extension,
                     const std::function<void(const std::string& path, const std::string& text)>& read);
void ReadRecordFile(const std::string& path,
                    const std::function<void(const std::string& path, const std::string& text)>& read);

} // namespace vandrel
