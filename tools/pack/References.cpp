/*
 * Finds the asset paths that a content file mentions in its JSON texts. ReferencesIn decides by
 * extension and first character whether to parse a file at all, and Collect then walks the parsed
 * tree and gathers the paths in a set, so repeats count once.
 */
#include "tools/pack/References.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Json.h"

#include <nlohmann/json.hpp>

namespace vandrel::pack {
namespace {

constexpr std::string_view kReferenceStart = "@Assets/";

// What may look like JSON without being it.
bool IsFreeText(const fs::path& file)
{
    const std::string extension = ToLower(file.extension().string());
    return extension.empty() || extension == ".txt" || extension == ".bytes" || extension == ".lua" ||
           extension == ".csv";
}

void Collect(const Json& json, std::set<std::string>& references)
{
    if (json.is_structured()) {
        // For an object this visits the values, so a reference used as a member's name is not
        // collected.
        for (const Json& member : json)
            Collect(member, references);
    } else if (json.is_string()) {
        // Without a "#", rfind gives npos and the whole text is kept. The second substr drops the
        // "@", leaving "Assets/...".
        if (const std::string& text = json.get_ref<const std::string&>(); text.starts_with(kReferenceStart))
            references.insert(text.substr(0, text.rfind('#')).substr(1)); // "sheet.png#5" needs sheet.png
    }
}

} // namespace

std::set<std::string> ReferencesIn(const fs::path& file)
{
    std::set<std::string> references;
    if (IsFreeText(file))
        return references;
    const std::string bytes = ReadFile(file);
    const std::string_view text = Trim(WithoutByteOrderMark(bytes));
    // A leading slash alone proves little, so such a file is parsed only when it also holds a
    // reference.
    const bool opensWithComment = text.starts_with('/') && Contains(text, kReferenceStart);
    if (text.starts_with('{') || text.starts_with('[') || opensWithComment)
        Collect(ParseJson(bytes), references);
    return references;
}

} // namespace vandrel::pack
