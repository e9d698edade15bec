// The preference store: integers and texts by key, in the data folder. Changes are written by Save, on a pause
// and on quitting.
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

class Prefs {
public:
    static void Describe(TypeBuilder<Prefs>& type);

    // The fallback also answers for a key that holds the other kind.
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // A failure is logged, and the changes wait for the next save.
    static void Save();
};

} // namespace vandrel
