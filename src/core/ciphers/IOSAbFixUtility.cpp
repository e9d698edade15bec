#include "core/ciphers/IOSAbFixUtility.h"

#include "core/ciphers/AssetTools.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

#include <ranges>

namespace vandrel {

void IOSAbFixUtility::InitMessedResList()
{
    const Ref<TextAsset> table = Resources::Load<TextAsset>(AbFileListName);
    if (!table)
        throw Error("this review build lacks the built-in resource \"{}\"", AbFileListName);

    const std::vector<std::string> lines = Split(ReplaceAll(GetResVersion(*table), "\r", ""), '\n');
    for (const std::string& line : lines | std::views::drop(1)) {
        if (const std::vector<std::string> fields = Split(line, '\t'); fields.size() >= 2)
            resDict[fields[0]] = fields[1];
    }
    Log::Info("IOSAbFixUtility InitMessedResList Success!");
}

std::string IOSAbFixUtility::GetFixedPath(const std::string& abName)
{
    Log::Info("GetFixedPath abName={}", abName);
    if (const auto found = resDict.find(abName); found != resDict.end()) {
        Log::Info("GetFixedPath newPath={}", found->second);
        return found->second;
    }
    Log::Info("GetFixedPath oldPath={}", abName);
    return abName;
}

std::string IOSAbFixUtility::GetResVersion(const TextAsset& ta)
{
    std::string bytes = ta.Bytes();
    AssetTools::Instance().EorBytes(bytes);
    return bytes;
}

} // namespace vandrel
