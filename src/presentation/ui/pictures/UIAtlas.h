// The legacy atlas: named pictures within one material's texture. Another atlas may stand in for it.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "presentation/ui/pictures/AtlasSprite.h"

#include <unordered_map>

namespace vandrel {

class UIAtlas : public Component {
public:
    enum class Coordinates { Pixels, TexCoords };

    // The older form of an AtlasSprite. Its paddings are fractions of its size.
    struct Sprite {
        static void Describe(TypeBuilder<Sprite>& type);

        std::string name = "Unnamed";
        Rect outer{0, 0, 1, 1}, inner{0, 0, 1, 1};
        bool rotated = false;
        float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    };

    using SpriteList = std::vector<Ref<AtlasSprite>>;

    static void Describe(TypeBuilder<UIAtlas>& type);

    // Reading it while it is empty upgrades the older records.
    SpriteList& spriteList();
    void SetSpriteList(SpriteList list);

    // Empty when there is none.
    Ref<AtlasSprite> GetSprite(const std::string& spriteName);
    std::vector<std::string> GetListOfSprites();

    // The names that equal `match`, or else those that hold each of its words; case does not count.
    std::vector<std::string> GetListOfSprites(std::string_view match);

    void SortAlphabetically();
    void MarkSpriteListAsChanged();

    // After any change, of the material too.
    void MarkAsChanged();

    bool premultipliedAlpha();
    Ref<Material> spriteMaterial() { return InUse().material; }
    Ref<Texture> texture();

private:
    // The last of the replacements. Throws when they run in a circle.
    UIAtlas& InUse();

    void Upgrade();
    Ref<AtlasSprite> Upgraded(const Sprite& old, glm::ivec2 textureSize) const;

    static constexpr int kUnknown = -1;

    Ref<Material> material;
    Ref<UIAtlas> mReplacement;
    SpriteList mSprites;
    Coordinates mCoordinates = Coordinates::Pixels;
    std::vector<Sprite> sprites;
    std::unordered_map<std::string, size_t> mSpriteIndices;
    int mPMA = kUnknown;
};

} // namespace vandrel
