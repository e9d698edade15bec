/*
 * Keeps integers and texts in memory and mirrors them to a JSON file. The static functions share
 * one store, which is read on first use, and saved and dropped at shutdown. Edits only mark it as
 * changed; a save then writes the whole file, or nothing if there is no mark. A file that cannot
 * be read is renamed before a new one takes its place.
 */
#include "engine/platform/Prefs.h"

#include "engine/base/Files.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Immortal.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeBuilder.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace vandrel {
namespace {

using Setting = std::variant<int, std::string>;
using Settings = std::map<std::string, Setting>;

bool IsUtf8(const std::string& text)
{
    // Malformed text does not come back unchanged from decoding and encoding.
    return EncodeUtf8(DecodeUtf8(text)) == text;
}

// A text that JSON cannot hold is written as the list of its bytes.
Json ToStored(const Setting& setting)
{
    const std::string* const text = std::get_if<std::string>(&setting);
    if (!text)
        return std::get<int>(setting);
    // A text of the single byte 0xFF becomes [255], which FromStored turns back into the same
    // text.
    return IsUtf8(*text) ? Json(*text) : Json(std::vector<uint8_t>(text->begin(), text->end()));
}

Setting FromStored(const std::string& key, const Json& stored)
{
    // The comparison refuses integers that do not fit: 4294967296 converts to 0, differs from it,
    // and ends in the error below.
    if (stored.is_number_integer() && stored == stored.get<int>())
        return stored.get<int>();
    if (stored.is_string())
        return stored.get<std::string>();
    if (!stored.is_array() || !std::ranges::all_of(stored, &Json::is_number_unsigned))
        throw Error("{}: expected an integer or a text", key);
    const auto bytes = stored.get<std::vector<uint8_t>>();
    return std::string(bytes.begin(), bytes.end());
}

Settings ReadSettings(const fs::path& file)
{
    const Json document = ParseJson(ReadFile(file));
    if (!document.is_object())
        throw Error("expected an object");
    Settings settings;
    for (const auto& [key, stored] : document.items())
        settings[key] = FromStored(key, stored);
    return settings;
}

class Store {
public:
    Store() : file(Application::Info().dataFolder / "prefs.json")
    {
        try {
            // Assigned once the whole file has been read, so one bad entry leaves the store empty
            // and not half filled.
            if (fs::exists(file))
                settings = ReadSettings(file);
        } catch (const std::exception& failure) {
            Log::Error("{}: {}", file.string(), failure.what());
            isDamaged = true;
            // If the renaming fails, `isDamaged` stays set and Save tries again.
            Guarded([this] { SetAside(); });
        }
    }

    template <class T>
    T Get(const std::string& key, const T& fallback) const
    {
        const auto found = settings.find(key);
        return found != settings.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second)
                                                                                   : fallback;
    }

    void Set(const std::string& key, Setting value)
    {
        // Keys become names in a JSON object, where the list of bytes that serves for values is
        // not possible.
        if (!IsUtf8(key))
            throw Error("a preference's key must be UTF-8");
        Change()[key] = std::move(value);
    }

    bool Has(const std::string& key) const { return settings.contains(key); }

    Settings& Change()
    {
        // Marked before the caller edits, so deleting a key that does not exist also leads to a
        // write.
        isChanged = true;
        return settings;
    }

    void Save()
    {
        if (!isChanged)
            return;
        // If this throws, nothing is written over the damaged file, and the changes stay pending.
        if (isDamaged)
            SetAside();
        Json document = Json::object();
        for (const auto& [key, setting] : settings)
            document[key] = ToStored(setting);
        WriteFile(file, PrintJson(document, 2) + "\n");
        // Reached only after a successful write, so a failed one is repeated by the next save.
        isChanged = false;
    }

private:
    void SetAside()
    {
        std::string aside = file.string() + ".damaged";
        // The names run "prefs.json.damaged", "prefs.json.damaged2", "prefs.json.damaged3", so
        // earlier copies are not replaced.
        for (int number = 2; fs::exists(aside); ++number)
            aside = fmt::format("{}.damaged{}", file.string(), number);
        fs::rename(file, aside);
        isDamaged = false;
        Log::Warning("The damaged preferences are kept as {}", aside);
    }

    const fs::path file;
    Settings settings;
    bool isChanged = false;
    bool isDamaged = false;
};

Store& OpenStore()
{
    std::optional<Store>& store = Immortal<std::optional<Store>>();
    if (!store) {
        store.emplace();
        // Registered once for each opening. The save has to come before the reset, because it goes
        // through OpenStore, which would otherwise open the store anew.
        FrameLoop::AtShutdown([&store] {
            Prefs::Save();
            store.reset();
        });
    }
    return *store;
}

} // namespace

void Prefs::Describe(TypeBuilder<Prefs>& type)
{
    type.ForScripts()
        .Function("GetInt", &GetInt, 0)
        .Function("GetString", &GetString, "")
        .Function("SetInt", &SetInt)
        .Function("SetString", &SetString)
        .Function("HasKey", &HasKey)
        .Function("DeleteKey", &DeleteKey)
        .Function("DeleteAll", &DeleteAll)
        .Function("Save", &Save);
}

int Prefs::GetInt(const std::string& key, int fallback)
{
    return OpenStore().Get(key, fallback);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback)
{
    return OpenStore().Get(key, fallback);
}

void Prefs::SetInt(const std::string& key, int value)
{
    OpenStore().Set(key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value)
{
    OpenStore().Set(key, value);
}

bool Prefs::HasKey(const std::string& key)
{
    return OpenStore().Has(key);
}

void Prefs::DeleteKey(const std::string& key)
{
    OpenStore().Change().erase(key);
}

void Prefs::DeleteAll()
{
    OpenStore().Change().clear();
}

void Prefs::Save()
{
    // Opening happens inside the guard too, as this call may be the first to need the store.
    Guarded([] { OpenStore().Save(); });
}

} // namespace vandrel
