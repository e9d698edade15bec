/*
 * Loads picture files as textures and as sprites, following the JSON settings beside the picture
 * or the defaults when there are none. A texture takes the filter and wrap from them. A sprite
 * loads the texture of the same path through the asset source and cuts a rectangle out of it,
 * which the asset's part selects by name or by cell number.
 */
#include "engine/render/PictureAssets.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetSource.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace vandrel {

// One sprite of a sheet. What it leaves out is the picture's.
struct SpriteSettings {
    static void Describe(TypeBuilder<SpriteSettings>& type)
    {
        type.ForFiles()
            .Field("rect", &SpriteSettings::rect)
            .Field("pivot", &SpriteSettings::pivot)
            .Field("border", &SpriteSettings::border);
    }

    Rect rect;
    // Optional, so that a pivot of 0, 0 can be told from one that was left out, which takes the
    // picture's.
    std::optional<Vector2> pivot;
    std::optional<Vector4> border;
};

struct PictureSettings {
    static void Describe(TypeBuilder<PictureSettings>& type)
    {
        type.ForFiles()
            .Field("filter", &PictureSettings::filter)
            .Field("wrap", &PictureSettings::wrap)
            .Field("pivot", &PictureSettings::pivot)
            .Field("border", &PictureSettings::border)
            .Field("pixelsPerUnit", &PictureSettings::pixelsPerUnit)
            .Field("grid", &PictureSettings::grid)
            .Field("sprites", &PictureSettings::sprites);
    }

    TextureFilter filter = TextureFilter::Smooth;
    TextureWrap wrap = TextureWrap::Clamp;
    Vector2 pivot{0.5f};
    Vector4 border;
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    // With this default, part "0" is the whole picture.
    std::array<int, 2> grid{1, 1}; // columns and rows
    std::map<std::string, SpriteSettings> sprites;
};

namespace {

PictureSettings ReadSettings(const AssetFile& file)
{
    // The picture's extension stays in the name, so a.png and a.jpg have settings of their own:
    // a.png.json and a.jpg.json.
    const std::string path = file.path + ".json";
    if (!file.source.Has(path))
        return {};
    try {
        return FromJsonText<PictureSettings>(file.source.Read(path), file.Rules());
    } catch (const Error& error) {
        // Puts the path of the settings in front, since the error concerns them and not the
        // picture.
        throw Error("{}: {}", path, error.what());
    }
}

// Cells count from 0, along the rows from the top-left.
Rect CellOf(const PictureSettings& settings, const std::string& part, Vector2 size)
{
    const auto [columns, rows] = settings.grid;
    // A part that is no number becomes -1 and fails below like any cell outside the grid.
    const int cell = ParseNumber<int>(part).value_or(-1);
    // Columns are tested before the division, which would otherwise divide by zero. No rows at all
    // fail the last test for every cell.
    if (cell < 0 || columns < 1 || cell / columns >= rows)
        throw Error("the picture has no sprite \"{}\"", part);
    // Rounds down to whole pixels; what is left over lies at the right and the bottom, outside
    // every cell.
    const Vector2 cellSize = glm::floor(size / Vector2(columns, rows));
    // Rows count from the top but y runs up from the bottom. In a picture of 100 by 64 with 3
    // columns and 2 rows, cells are 33 by 32, and cell 4 is column 1 of row 1: x is 33 and y is 64
    // - 2 * 32 = 0.
    return {cell % columns * cellSize.x, size.y - (cell / columns + 1) * cellSize.y, cellSize.x, cellSize.y};
}

SpriteSettings PartOf(const PictureSettings& settings, const std::string& part, Vector2 size)
{
    if (part.empty())
        return {Rect::Between({}, size)};
    // Names go before cells, so a sprite named "3" hides cell 3.
    const auto named = settings.sprites.find(part);
    return named != settings.sprites.end() ? named->second : SpriteSettings{CellOf(settings, part, size)};
}

Ref<Object> DecodeTexture(const AssetFile& file)
{
    const PictureSettings settings = ReadSettings(file);
    const Ref<Texture> texture = Texture::Decode(file.Read());
    texture->filter = settings.filter;
    texture->wrap = settings.wrap;
    return texture;
}

Ref<Object> DecodeSprite(const AssetFile& file)
{
    const PictureSettings settings = ReadSettings(file);
    const Ref<Texture> texture = file.source.Load<Texture>(file.path);
    const SpriteSettings part = PartOf(settings, file.part, texture->Size());
    const auto sprite = MakeRef<Sprite>(texture, part.rect, part.pivot.value_or(settings.pivot), settings.pixelsPerUnit,
                                        part.border.value_or(settings.border));
    if (!file.part.empty())
        sprite->SetName(file.part);
    return sprite;
}

} // namespace

void AddPictureAssetKinds()
{
    // ReadSettings parses the JSON through these descriptions, so they are registered along with
    // the decoders that need them.
    Types::Register<SpriteSettings, PictureSettings>();
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        AssetKinds::Add({extension, &TypeOf<Texture>(), DecodeTexture});
        AssetKinds::Add({extension, &TypeOf<Sprite>(), DecodeSprite});
    }
}

} // namespace vandrel
