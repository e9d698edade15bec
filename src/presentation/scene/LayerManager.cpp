/*
 * Turns lists of layers into bit masks and offers them, with the layer constants, to scripts.
 * Names are first looked up as indexes, so both overloads of GetLayerMask end in the one that sets
 * the bits. MaskOf stands in front of them for scripts, whose lists are untyped.
 */
#include "presentation/scene/LayerManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

// A script's list may hold names or indexes, and does not say which.
int MaskOf(const std::vector<Value>& layers)
{
    // Each entry is wrapped in a list of one, whose type picks the overload, and the results are
    // merged. A list may therefore mix names and indexes. An empty list gives 0.
    int mask = 0;
    for (const Value& layer : layers)
        mask |= layer.GetKind() == Kind::String ? LayerManager::GetLayerMask(std::vector{layer.To<std::string>()})
                                                : LayerManager::GetLayerMask(std::vector{layer.To<int>()});
    return mask;
}

} // namespace

void LayerManager::Describe(TypeBuilder<LayerManager>& type)
{
    // GetLayerNoMask is the complement, every bit except those of the listed layers. For an empty
    // list it is -1, which has all bits set.
    type.NotGlobal()
        .ForScripts()
        .Function("GetLayerMask", &MaskOf)
        .Function("GetLayerNoMask", [](const std::vector<Value>& layers) { return ~MaskOf(layers); });
    type.Field("Default", &Default)
        .Field("TransparentFX", &TransparentFX)
        .Field("IgnoreRaycast", &IgnoreRaycast)
        .Field("Water", &Water)
        .Field("UI", &UI)
        .Field("Map", &Map)
        .Field("Scene", &Scene)
        .Field("Shadow", &Shadow)
        .Field("UIModel", &UIModel)
        .Field("Unit", &Unit)
        .Field("Effect", &Effect)
        .Field("SceneEffect", &SceneEffect)
        .Field("Tile", &Tile)
        .Field("MainPlayer", &MainPlayer)
        .Field("CreateRoleBackground", &CreateRoleBackground)
        .Field("Hide", &Hide)
        .Field("MapEffect", &MapEffect)
        .Field("EffectMask", &EffectMask)
        .Field("FightAvatar", &FightAvatar)
        .Field("BackMap", &BackMap)
        .Field("Other_1", &Other_1)
        .Field("Other_3", &Other_3)
        .Field("Other_4", &Other_4)
        .Field("Other_5", &Other_5)
        .Field("UIMapEffect", &UIMapEffect)
        .Field("HUDEffect", &HUDEffect)
        .Field("UIEffect", &UIEffect)
        .Field("Role", &Role);
    // The names above once more with _Layer added, as static properties; the Other_ entries have
    // no such counterpart.
    type.StaticProperty("Default_Layer", &Default_Layer)
        .StaticProperty("TransparentFX_Layer", &TransparentFX_Layer)
        .StaticProperty("IgnoreRaycast_Layer", &IgnoreRaycast_Layer)
        .StaticProperty("Water_Layer", &Water_Layer)
        .StaticProperty("UI_Layer", &UI_Layer)
        .StaticProperty("Map_Layer", &Map_Layer)
        .StaticProperty("Scene_Layer", &Scene_Layer)
        .StaticProperty("Shadow_Layer", &Shadow_Layer)
        .StaticProperty("UIModel_Layer", &UIModel_Layer)
        .StaticProperty("Unit_Layer", &Unit_Layer)
        .StaticProperty("Effect_Layer", &Effect_Layer)
        .StaticProperty("SceneEffect_Layer", &SceneEffect_Layer)
        .StaticProperty("Tile_Layer", &Tile_Layer)
        .StaticProperty("MainPlayer_Layer", &MainPlayer_Layer)
        .StaticProperty("CreateRoleBackground_Layer", &CreateRoleBackground_Layer)
        .StaticProperty("Hide_Layer", &Hide_Layer)
        .StaticProperty("MapEffect_Layer", &MapEffect_Layer)
        .StaticProperty("EffectMask_Layer", &EffectMask_Layer)
        .StaticProperty("FightAvatar_Layer", &FightAvatar_Layer)
        .StaticProperty("BackMap_Layer", &BackMap_Layer)
        .StaticProperty("UIMapEffect_Layer", &UIMapEffect_Layer)
        .StaticProperty("HUDEffect_Layer", &HUDEffect_Layer)
        .StaticProperty("UIEffect_Layer", &UIEffect_Layer)
        .StaticProperty("Role_Layer", &Role_Layer);
}

int LayerManager::GetLayerMask(const std::vector<std::string>& names)
{
    std::vector<int> indices;
    // A name for which Layers::Find gives a negative index adds nothing to the mask, since the
    // other overload skips it.
    std::ranges::transform(names, std::back_inserter(indices), Layers::Find);
    return GetLayerMask(indices);
}

int LayerManager::GetLayerMask(const std::vector<int>& indices)
{
    // Unsigned, so that setting the top bit is well defined; the int returned is then negative,
    // but its bits are the same.
    uint32_t mask = 0;
    // The remainder is taken before the shift, so the shift stays below Layers::kCount. The
    // indexes 0, 2 and 2 give 1 | 4 = 5, as a repeated layer changes nothing.
    for (const int index : indices)
        if (index >= 0)
            mask |= 1u << index % Layers::kCount;
    return static_cast<int>(mask);
}

} // namespace vandrel
