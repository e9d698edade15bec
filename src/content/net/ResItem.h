// One content file of a resource list, and the list's text form: a header, then seven tab-separated fields a line.
#pragma once

#include "engine/reflect/Object.h"

#include <map>

namespace vandrel {

class ResItem : public RefCounted {
public:
    static void Describe(TypeBuilder<ResItem>& type);

    // Each is worked out on first use and kept. The last two throw rather than lead out of the "res" folder.
    const std::string& path();
    const std::string& fullDir();
    const std::string& fullName();

    // Both take the seven fields of the list and nothing else.
    Ref<ResItem> Clone() const;
    void CopyValue(const ResItem& other);

    std::string ToString();

    std::string fileName;
    std::string relativePath;
    std::string md5;
    int64_t size = 0;
    int updateState = 0;
    int versionCode = 0;
    int exState = 0;
    int loadFailTimes = 0;

private:
    std::string cachedPath, cachedFullDir, cachedFullName;
};

// By path.
using ResDictionary = std::map<std::string, Ref<ResItem>>;

// Reading ends at the first line that is short or has a bad number.
std::vector<Ref<ResItem>> ParseResList(std::string_view text);
std::string PrintResList(const ResDictionary& items);

// The folder "res" in the data folder.
std::string ResFolder();

} // namespace vandrel
