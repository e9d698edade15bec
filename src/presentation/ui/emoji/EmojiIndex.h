// Which emoji key lies where in the sheet, for every label, and the asset that says so.
#pragma once

#include "engine/reflect/Object.h"

#include <unordered_map>

namespace vandrel {

// A square in the sheet's texture coordinates, by its lower-left corner and its side.
struct EmojiInfo {
    float x = 0, y = 0, size = 0;
};

struct EmojiData {
    static void Describe(TypeBuilder<EmojiData>& type);

    std::string name;
    std::string key; // with its braces
    int frames = 1;  // not used
    float x = 0, y = 0, size = 0;
};

class EmojiSheetAsset : public Object {
public:
    static void Describe(TypeBuilder<EmojiSheetAsset>& type);

    std::vector<EmojiData> infos;
};

class EmojiIndex {
public:
    // A template whose SpecialBuildObjects holds the EmojiSheetAsset first.
    static constexpr const char* kLocation = "Assets/ArtResources/Common/Emoji/EmojiIndex.template";

    // Empties the index, and fills it again when the template has loaded. It asks only once the asset package is up.
    static void Load(std::function<void()> onFilled);
    static bool WasRequested() { return wasRequested; }

    // Of a key that is there twice, the first stays.
    static void Add(const EmojiSheetAsset& sheet);

    // Null for an unknown key.
    static const EmojiInfo* Find(const std::string& key);

private:
    static inline std::unordered_map<std::string, EmojiInfo> infos;
    static inline bool wasRequested = false;
};

} // namespace vandrel
