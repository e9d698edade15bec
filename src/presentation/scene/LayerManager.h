// The names of the game's layers, and masks made of them. The numbers are in resources/Layers.json.
#pragma once

#include "engine/scene/Layers.h"

#include <vector>

namespace vandrel {

// Names the game's layers as string constants and turns those names into layer indices and bit
// masks. A getter such as UI_Layer passes its own constant to Layers::Find on each call, so this
// class keeps no index and the answer follows the table. The mask functions take a list of names
// or of indices, and GetLayerNoMask inverts the result for callers that want everything but the
// listed layers. All members are static, so no instance is needed.
class LayerManager {
public:
    // The values, not the identifiers, are what the getters look up, so a changed value must still
    // match a name in the table. `inline` lets the header define the strings while the program
    // keeps one copy of each.
    static inline const std::string Default = "Default";
    static inline const std::string TransparentFX = "TransparentFX";
    // The value contains a space, which the identifier cannot have.
    static inline const std::string IgnoreRaycast = "Ignore Raycast";
    static inline const std::string Water = "Water";
    static inline const std::string UI = "UI";
    static inline const std::string Map = "Map";
    static inline const std::string Scene = "Scene";
    static inline const std::string Shadow = "Shadow";
    static inline const std::string UIModel = "UIModel";
    static inline const std::string Unit = "Unit";
    static inline const std::string Effect = "Effect";
    static inline const std::string SceneEffect = "SceneEffect";
    static inline const std::string Tile = "Tile";
    static inline const std::string MainPlayer = "MainPlayer";
    static inline const std::string CreateRoleBackground = "CreateRoleBackground";
    static inline const std::string Hide = "Hide";
    static inline const std::string MapEffect = "MapEffect";
    static inline const std::string EffectMask = "EffectMask";
    static inline const std::string FightAvatar = "FightAvatar";
    static inline const std::string BackMap = "BackMap";
    // The four Other_ names have no getter below. Pass the constant to Layers::Find or
    // GetLayerMask instead.
    static inline const std::string Other_1 = "Other_1";
    static inline const std::string Other_3 = "Other_3";
    static inline const std::string Other_4 = "Other_4";
    static inline const std::string Other_5 = "Other_5";
    static inline const std::string UIMapEffect = "UIMapEffect";
    static inline const std::string HUDEffect = "HUDEffect";
    static inline const std::string UIEffect = "UIEffect";
    static inline const std::string Role = "Role";

    // -1 for a layer that the table lacks.
    static int Default_Layer() { return Layers::Find(Default); }
    // Do not shift the result of a getter by hand: for a missing layer it would be 1 << -1, which
    // is undefined. GetLayerMask skips that index.
    static int TransparentFX_Layer() { return Layers::Find(TransparentFX); }
    static int IgnoreRaycast_Layer() { return Layers::Find(IgnoreRaycast); }
    static int Water_Layer() { return Layers::Find(Water); }
    static int UI_Layer() { return Layers::Find(UI); }
    static int Map_Layer() { return Layers::Find(Map); }
    static int Scene_Layer() { return Layers::Find(Scene); }
    static int Shadow_Layer() { return Layers::Find(Shadow); }
    static int UIModel_Layer() { return Layers::Find(UIModel); }
    static int Unit_Layer() { return Layers::Find(Unit); }
    static int Effect_Layer() { return Layers::Find(Effect); }
    static int SceneEffect_Layer() { return Layers::Find(SceneEffect); }
    static int Tile_Layer() { return Layers::Find(Tile); }
    static int MainPlayer_Layer() { return Layers::Find(MainPlayer); }
    static int CreateRoleBackground_Layer() { return Layers::Find(CreateRoleBackground); }
    static int Hide_Layer() { return Layers::Find(Hide); }
    static int MapEffect_Layer() { return Layers::Find(MapEffect); }
    static int EffectMask_Layer() { return Layers::Find(EffectMask); }
    static int FightAvatar_Layer() { return Layers::Find(FightAvatar); }
    static int BackMap_Layer() { return Layers::Find(BackMap); }
    static int UIMapEffect_Layer() { return Layers::Find(UIMapEffect); }
    static int HUDEffect_Layer() { return Layers::Find(HUDEffect); }
    static int UIEffect_Layer() { return Layers::Find(UIEffect); }
    static int Role_Layer() { return Layers::Find(Role); }

    static void Describe(TypeBuilder<LayerManager>& type);

    // A name that is no layer, like the index -1 that it resolves to, adds nothing.
    static int GetLayerMask(const std::vector<std::string>& names);
    static int GetLayerMask(const std::vector<int>& indices);

    // T is std::string or int, and overload resolution picks the matching GetLayerMask. A bare
    // braced list does not let the compiler deduce T, so pass a vector.
    template <class T>
    static int GetLayerNoMask(const std::vector<T>& layers)
    {
        // Flips all the bits: a mask of 36 (bits 2 and 5) becomes -37, which has every bit but
        // those two. A mask of 0 becomes -1, which is every layer, so a misspelt name excludes
        // nothing.
        return ~GetLayerMask(layers);
    }
};

} // namespace vandrel
