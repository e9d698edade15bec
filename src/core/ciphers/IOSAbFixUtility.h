// The review build's switches, and the table of the names under which it ships its files.
#pragma once

#include <map>
#include <string>

namespace vandrel {

class TextAsset;

class IOSAbFixUtility {
public:
    static inline bool AbFixed = false;      // the remap is in force
    static inline bool NotUpdateRes = false; // the manifest comes from the packaged folder
    static inline std::string ResVersionName = "F3_Lpn";
    static inline std::string VersionPathName;
    static inline std::string AbFileListName = "ABAssetConfig";
    static inline std::map<std::string, std::string> resDict;

    // Fills the table from the built-in resource AbFileListName. Throws when that is missing.
    static void InitMessedResList();

    // The name itself when the table does not have it.
    static std::string GetFixedPath(const std::string& abName);

    // The resource's bytes, unscrambled.
    static std::string GetResVersion(const TextAsset& ta);
};

} // namespace vandrel
