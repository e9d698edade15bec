/*
 * Reads and prints the tab-separated resource list and works out where each item lies.
 * ParseResList turns a text into items line by line, and PrintResList writes the same columns back
 * under a heading line. An item derives its paths on first use and keeps them; the full ones are
 * built with Below, which refuses to leave the given folder.
 */
#include "content/net/ResItem.h"

#include "core/settings/CommonPath.h"
#include "core/system/CommonUtils.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Further columns are ignored.
constexpr size_t kFieldCount = 7;

// JoinPath would make the folder relative.
std::string Below(const std::string& absoluteFolder, const std::string& name)
{
    // Compares whole path parts, so a name such as "a..b" passes while a remaining ".." part
    // throws.
    if (std::ranges::count(Split(CommonUtils::JoinPath({name}), '/'), "..") > 0)
        throw Error("\"{}\" leads out of its folder", name);
    return "/" + CommonUtils::JoinPath({absoluteFolder, name});
}

// Sets the number to 0 when the field cannot be read, and returns whether it could.
template <class Number>
bool ReadNumber(const std::string& field, Number& number)
{
    const std::optional<Number> parsed = ParseNumber<Number>(field);
    number = parsed.value_or(0);
    return parsed.has_value();
}

Ref<ResItem> ParseLine(const std::string& line)
{
    // Without this, a Windows line ending would stay attached to the last number and spoil it.
    const std::vector<std::string> fields = Split(ReplaceAll(line, "\r", ""), '\t');
    if (fields.size() < kFieldCount)
        return nullptr;
    const auto item = MakeRef<ResItem>();
    item->fileName = fields[0];
    item->relativePath = fields[1];
    item->md5 = fields[2];
    // Stops at the first field that is not a number; the half-filled item is then dropped.
    const bool isSound = ReadNumber(fields[3], item->size) && ReadNumber(fields[4], item->updateState) &&
                         ReadNumber(fields[5], item->versionCode) && ReadNumber(fields[6], item->exState);
    return isSound ? item : nullptr;
}

} // namespace

void ResItem::Describe(TypeBuilder<ResItem>& type)
{
    type.ForScripts()
        .New<>()
        .Field("fileName", &ResItem::fileName)
        .Field("relativePath", &ResItem::relativePath)
        .Field("md5", &ResItem::md5)
        .Field("size", &ResItem::size)
        .Field("updateState", &ResItem::updateState)
        .Field("versionCode", &ResItem::versionCode)
        .Field("exState", &ResItem::exState)
        .Field("loadFailTimes", &ResItem::loadFailTimes)
        .Property("path", &ResItem::path)
        .Property("fullDir", &ResItem::fullDir)
        .Property("fullName", &ResItem::fullName)
        .Method("Clone", &ResItem::Clone)
        .Method("CopyValue", &ResItem::CopyValue)
        .Method("ToString", &ResItem::ToString);
}

// Both parts must be set before the first call, because the result is kept. "ui" and "a.png" give
// "ui/a.png", the key under which lists store the item.
const std::string& ResItem::path()
{
    if (cachedPath.empty())
        cachedPath = relativePath.empty() ? fileName : CommonUtils::JoinPath({relativePath, fileName});
    return cachedPath;
}

const std::string& ResItem::fullDir()
{
    if (cachedFullDir.empty())
        cachedFullDir = Below(ResFolder(), relativePath);
    return cachedFullDir;
}

// Builds on fullDir, so folder and file name are checked one after the other, and either can
// throw.
const std::string& ResItem::fullName()
{
    if (cachedFullName.empty())
        cachedFullName = Below(fullDir(), fileName);
    return cachedFullName;
}

// The clone starts with no derived paths and builds its own when asked.
Ref<ResItem> ResItem::Clone() const
{
    const auto clone = MakeRef<ResItem>();
    clone->CopyValue(*this);
    return clone;
}

// Takes the seven columns of a list line; loadFailTimes is left alone.
void ResItem::CopyValue(const ResItem& other)
{
    fileName = other.fileName;
    relativePath = other.relativePath;
    md5 = other.md5;
    size = other.size;
    updateState = other.updateState;
    versionCode = other.versionCode;
    exState = other.exState;
}

std::string ResItem::ToString()
{
    return fmt::format("path:{} exState:{} updateState:{}  versionCode:{}", path(), exState, updateState, versionCode);
}

std::vector<Ref<ResItem>> ParseResList(std::string_view text)
{
    const std::vector<std::string> lines = Split(text, '\n');
    std::vector<Ref<ResItem>> items;
    // Skips the heading line, so there must be at least one line.
    for (const std::string& line : std::span(lines).subspan(1)) {
        const Ref<ResItem> item = ParseLine(line);
        // The first unreadable line ends the list, as does the empty one after the last line
        // break. Items before it are kept: two good lines, a broken one and another good one give
        // two items.
        if (!item)
            break;
        items.push_back(item);
    }
    return items;
}

// The column order must match the indexes in ParseLine, or a printed list could not be read back.
std::string PrintResList(const ResDictionary& items)
{
    std::string text = "fileName\trelativePath\tmd5\tsize\tupdateState\tversionCode\texState\n";
    for (const auto& [path, item] : items)
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", item->fileName, item->relativePath, item->md5, item->size,
                            item->updateState, item->versionCode, item->exState);
    return text;
}

std::string ResFolder()
{
    return Below(CommonPath::DataPath(), CommonPath::ResDirName);
}

} // namespace vandrel
