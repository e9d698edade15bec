/*
 * Finds sprites by name, in this atlas or in the one at the end of its chain of replacements.
 * InUse follows that chain, and the methods for the list, the index and the alpha mode work on its
 * result. Sprites in the older format are converted when the list is first read and found empty.
 * The index from names to positions is only a shortcut: GetSprite checks each hit and rebuilds the
 * index when it is out of date.
 */
#include "presentation/ui/pictures/UIAtlas.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

#include <unordered_set>

namespace vandrel {
namespace {

constexpr glm::ivec2 kSizeWithoutTexture{512, 512};

// An empty entry counts as having an empty name, so lists with gaps can be searched and sorted.
// The view points into the sprite and must not outlive it.
std::string_view NameOf(const Ref<AtlasSprite>& sprite)
{
    return sprite ? std::string_view(sprite->name) : std::string_view();
}

} // namespace

void UIAtlas::Sprite::Describe(TypeBuilder<Sprite>& type)
{
    type.ForFiles()
        .Field("name", &Sprite::name)
        .Field("outer", &Sprite::outer)
        .Field("inner", &Sprite::inner)
        .Field("rotated", &Sprite::rotated)
        .Field("paddingLeft", &Sprite::paddingLeft)
        .Field("paddingRight", &Sprite::paddingRight)
        .Field("paddingTop", &Sprite::paddingTop)
        .Field("paddingBottom", &Sprite::paddingBottom);
}

void UIAtlas::Describe(TypeBuilder<UIAtlas>& type)
{
    type.ForFiles()
        .Enum<Coordinates>({{"Pixels", Coordinates::Pixels}, {"TexCoords", Coordinates::TexCoords}})
        .Field("material", &UIAtlas::material)
        .Field("mReplacement", &UIAtlas::mReplacement)
        .Field("mSprites", &UIAtlas::mSprites)
        .Field("mCoordinates", &UIAtlas::mCoordinates)
        .Field("sprites", &UIAtlas::sprites);
}

UIAtlas& UIAtlas::InUse()
{
    std::unordered_set<const UIAtlas*> passed;
    UIAtlas* atlas = this;
    for (; atlas->mReplacement; atlas = atlas->mReplacement.Get()) {
        // If A is replaced by B and B by A, the third step meets A again and throws; without this
        // the loop would not end.
        if (!passed.insert(atlas).second)
            throw Error("the replacements of the atlas {} run in a circle", Name());
    }
    return *atlas;
}

// The list may belong to another atlas, and a change to it is a change there. Upgrade empties the
// old list, so an atlas without sprites has nothing to convert the next time.
UIAtlas::SpriteList& UIAtlas::spriteList()
{
    UIAtlas& atlas = InUse();
    if (atlas.mSprites.empty())
        atlas.Upgrade();
    return atlas.mSprites;
}

// The index is not rebuilt here; GetSprite finds out by itself that it is stale.
void UIAtlas::SetSpriteList(SpriteList list)
{
    InUse().mSprites = std::move(list);
}

Ref<AtlasSprite> UIAtlas::GetSprite(const std::string& spriteName)
{
    // The list comes first, as reading it may convert the old sprites and so change its length.
    const SpriteList& list = spriteList();
    const auto& indices = InUse().mSpriteIndices;
    if (indices.size() != list.size())
        MarkSpriteListAsChanged();
    const auto known = indices.find(spriteName);
    // A list of the same length may still have been replaced or reordered, so the position and the
    // name are both checked.
    if (known != indices.end() && known->second < list.size() && NameOf(list[known->second]) == spriteName)
        return list[known->second];

    const auto found = std::ranges::find(list, spriteName, NameOf);
    if (found == list.end())
        return {};
    // The name was in the list but not where the index had it, so the index is rebuilt for the
    // next call. That leaves the list alone, and the iterator stays valid.
    MarkSpriteListAsChanged();
    return *found;
}

std::vector<std::string> UIAtlas::GetListOfSprites()
{
    std::vector<std::string> names;
    for (const Ref<AtlasSprite>& sprite : spriteList()) {
        if (!NameOf(sprite).empty())
            names.push_back(sprite->name);
    }
    return names;
}

// A name equal to the text, apart from case, shuts out the looser matches. With "btn" and
// "Blue_Btn" in the atlas, "btn" gives only the first, while "blue btn" equals neither and gives
// the second, which contains both words.
std::vector<std::string> UIAtlas::GetListOfSprites(std::string_view match)
{
    const auto isEqual = [&](const std::string& each) { return EqualsIgnoreCase(each, match); };
    const auto holdsWords = [words = Split(ToLower(match), ' ')](const std::string& each) {
        return std::ranges::all_of(words, [&](const std::string& word) { return Contains(ToLower(each), word); });
    };
    std::vector<std::string> names = GetListOfSprites();
    if (std::ranges::any_of(names, isEqual))
        std::erase_if(names, std::not_fn(isEqual));
    else
        std::erase_if(names, std::not_fn(holdsWords));
    return names;
}

void UIAtlas::SortAlphabetically()
{
    // Empty entries move to the front, and equal names keep their order. The positions change, so
    // the index has to follow.
    std::ranges::stable_sort(spriteList(), {}, NameOf);
    MarkSpriteListAsChanged();
}

void UIAtlas::MarkSpriteListAsChanged()
{
    UIAtlas& atlas = InUse();
    atlas.mSpriteIndices.clear();
    // For a repeated name emplace keeps the first position, which is also the one that the search
    // in GetSprite finds.
    for (size_t i = 0; i < atlas.mSprites.size(); ++i)
        atlas.mSpriteIndices.emplace(NameOf(atlas.mSprites[i]), i);
}

void UIAtlas::MarkAsChanged()
{
    // Makes premultipliedAlpha look at the material's shader again.
    InUse().mPMA = kUnknown;
    MarkSpriteListAsChanged();
}

bool UIAtlas::premultipliedAlpha()
{
    UIAtlas& atlas = InUse();
    // The answer is worked out once and kept until MarkAsChanged. Without a material or shader it
    // is no, and that is kept as well.
    if (atlas.mPMA == kUnknown) {
        const Ref<Shader> shader = atlas.material ? atlas.material->GetShader() : nullptr;
        atlas.mPMA = shader && shader->File().raster.blend == Blend::Premultiplied;
    }
    return atlas.mPMA == 1;
}

Ref<Texture> UIAtlas::texture()
{
    const Ref<Material> used = spriteMaterial();
    return used ? used->MainTexture() : nullptr;
}

void UIAtlas::Upgrade()
{
    const Ref<Texture> sheet = texture();
    // The size matters only for sprites in texture coordinates; the fixed one lets them be
    // converted even without a texture.
    const glm::ivec2 size = sheet ? glm::ivec2(sheet->Width(), sheet->Height()) : kSizeWithoutTexture;
    // The old list is emptied before the loop, so its sprites are not converted a second time.
    for (const Sprite& old : std::exchange(sprites, {}))
        mSprites.push_back(Upgraded(old, size));
}

Ref<AtlasSprite> UIAtlas::Upgraded(const Sprite& old, glm::ivec2 textureSize) const
{
    const auto inPixels = [&](Rect rect) {
        const bool converts = mCoordinates == Coordinates::TexCoords;
        return converts ? AltasMath::ConvertToPixels(rect, textureSize.x, textureSize.y, true) : rect;
    };
    const Rect outer = inPixels(old.outer), inner = inPixels(old.inner);
    // The border is the gap between the two rectangles: with outer x from 10 to 110 and inner x
    // from 14 to 104, it is 4 on the left and 6 on the right. As y runs from the top, the minimum
    // is the upper edge.
    const Vector2 leftTop = inner.Min() - outer.Min(), rightBottom = outer.Max() - inner.Max();
    constexpr auto round = AltasMath::Round;

    const auto sprite = MakeRef<AtlasSprite>();
    sprite->name = old.name;
    sprite->SetRect(round(outer.x), round(outer.y), round(outer.width), round(outer.height));
    sprite->SetBorder(round(leftTop.x), round(rightBottom.y), round(rightBottom.x), round(leftTop.y));
    // The old padding is a fraction of the sprite's size: 0.1 of a width of 100 becomes 10 pixels.
    sprite->SetPadding(round(old.paddingLeft * outer.width), round(old.paddingBottom * outer.height),
                       round(old.paddingRight * outer.width), round(old.paddingTop * outer.height));
    return sprite;
}

} // namespace vandrel
