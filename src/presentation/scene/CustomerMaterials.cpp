/*
 * Keeps two sets of materials for one renderer, normal and see-through, and swaps them as a whole.
 * Reset builds both sets from what the renderer has, SeeThroughVersionOf makes each second version
 * as PlayerCast::AlphaType says, and Switch hands one set to the renderer. As the renderer may be
 * showing the see-through set when the sets are rebuilt, NormalVersionOf first traces each
 * material back to its normal one. Shadow materials stand in both sets unchanged.
 */
#include "presentation/scene/CustomerMaterials.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/scene/PlayerCast.h"

namespace vandrel {

namespace {

using Materials = std::vector<Ref<Material>>;

bool IsShadow(const Ref<Material>& material)
{
    // Part of the name is enough, so a name with something added to it still counts.
    return material && Contains(material->Name(), "Shadow2DMat");
}

Materials WithoutMissing(Materials materials)
{
    // Works on its own copy of the list. The caller keeps its empty entries, which hold the two
    // sets at matching indexes.
    std::erase(materials, nullptr);
    return materials;
}

Ref<Material> RedrawnWith(const Ref<Shader>& shader, const Material& material)
{
    // Without a main texture there is nothing to carry over. The empty result keeps its place in
    // the set, and the material is left out while see-through.
    if (!material.HasProperty(Material::kMainTexture)) {
        Log::Info("模型材质shader不存在_MainTex属性，shader:{}, material.name:{}",
                  material.GetShader() ? material.GetShader()->Name() : "", material.Name());
        return nullptr;
    }
    // Only instancing and the main texture are taken from the original; its other properties, such
    // as a tint, are not.
    const Ref<Material> redrawn = MakeRef<Material>(shader);
    redrawn->enableInstancing = material.enableInstancing;
    redrawn->SetMainTexture(material.MainTexture());
    redrawn->SetFloat("_Alpha", CustomerMaterials::ALPHA_VALUE);
    redrawn->SetFloat("_OutlineWidth1", 0);
    return redrawn;
}

} // namespace

void CustomerMaterials::Describe(TypeBuilder<CustomerMaterials>& type)
{
    type.ForScripts()
        .Enum<STATE>({{"NORMAL", STATE::NORMAL}, {"ALPHA", STATE::ALPHA}})
        .Field("ALPHA_VALUE", &ALPHA_VALUE)
        .Field("alphaShader", &alphaShader)
        .Field("state", &CustomerMaterials::state)
        .Field("markState", &CustomerMaterials::markState)
        .Field("renderer", &CustomerMaterials::renderer)
        .Field("renderNormalMaterials", &CustomerMaterials::renderNormalMaterials)
        .Field("renderAlphaMaterials", &CustomerMaterials::renderAlphaMaterials)
        .Field("alphaType1Materials", &CustomerMaterials::alphaType1Materials)
        .Field("isFixed", &CustomerMaterials::isFixed)
        .Field("isInitAlpha", &CustomerMaterials::isInitAlpha)
        .Field("isDestroy", &CustomerMaterials::isDestroy)
        .Method("InitRendererAlphaMaterials", &CustomerMaterials::InitRendererAlphaMaterials)
        .Method("Reset", &CustomerMaterials::Reset)
        .Method("ResetRenderer", &CustomerMaterials::ResetRenderer)
        .Method("SetAlpha", &CustomerMaterials::SetAlpha)
        .Method("SetNormal", &CustomerMaterials::SetNormal);
}

void CustomerMaterials::InitRendererAlphaMaterials()
{
    // The flag is set before the work, so this happens once even when the object has no renderer.
    if (std::exchange(isInitAlpha, true))
        return;
    renderer = GetComponent<Renderer>();
    Reset(renderer);
}

void CustomerMaterials::Reset(const Ref<Renderer>& from)
{
    if (!from || from->SharedMaterials().empty())
        return;
    // Shared by all instances, so the search is made again only while no shader has been found.
    if (!alphaShader)
        alphaShader = Shader::Find("ZORVA/ALPHA");

    // Gathered apart from the members, because NormalVersionOf still reads both old sets in this
    // loop.
    Materials normal;
    for (const Ref<Material>& material : WithoutMissing(from->SharedMaterials()))
        normal.push_back(NormalVersionOf(material));
    renderNormalMaterials = normal;
    renderAlphaMaterials.clear();
    alphaType1Materials.clear();
    for (const Ref<Material>& material : normal)
        renderAlphaMaterials.push_back(SeeThroughVersionOf(material));
    // The renderer may still hold materials from the old sets, so the next Switch must go through
    // even if the state stays the same.
    isFixed = true;
}

void CustomerMaterials::ResetRenderer(const Ref<Renderer>& from)
{
    if (!from || from->SharedMaterials().empty())
        return;
    // In the normal state the renderer shows the originals, so both sets can simply be rebuilt
    // from it.
    if (state == STATE::NORMAL)
        return Reset(from);

    renderer = from;
    const Materials now = from->SharedMaterials();
    // While see-through, a change in the number of materials is the sign of a shadow gained or
    // lost. With two known and three on the renderer, its shadow joins both sets; with fewer than
    // known, shadows leave both. The renderer itself isn't touched.
    const size_t known = WithoutMissing(renderNormalMaterials).size();
    for (Materials* set : {&renderNormalMaterials, &renderAlphaMaterials}) {
        std::erase(*set, nullptr);
        if (now.size() > known)
            std::ranges::copy_if(now, std::back_inserter(*set), IsShadow);
        else if (now.size() < known)
            std::erase_if(*set, IsShadow);
    }
}

void CustomerMaterials::OnDestroy()
{
    isDestroy = true;
    // Gives the renderer its normal materials back, in case it outlives this component.
    SetNormal();
}

void CustomerMaterials::Switch(STATE to)
{
    // Allows SetAlpha or SetNormal to be called before OnCreate has run.
    InitRendererAlphaMaterials();
    if (state == to && !isFixed)
        return;
    // With no normal materials known the renderer keeps what it has, but the state is still
    // recorded.
    if (renderer && !renderNormalMaterials.empty())
        renderer->SetSharedMaterials(WithoutMissing(to == STATE::ALPHA ? renderAlphaMaterials : renderNormalMaterials));
    state = to;
    isFixed = false;
}

Ref<Material> CustomerMaterials::SeeThroughVersionOf(const Ref<Material>& material)
{
    if (IsShadow(material))
        return material;
    // Read only while the sets are built, so a new AlphaType shows after the next Reset. Any value
    // but 0 and 1 leaves everything except shadows undrawn. The material can't be null here, as
    // Reset has dropped the missing ones.
    switch (PlayerCast::AlphaType) {
    case 0: return RedrawnWith(alphaShader, *material);
    case 1: return FadedCopyOf(material);
    default: return nullptr;
    }
}

Ref<Material> CustomerMaterials::FadedCopyOf(const Ref<Material>& material)
{
    const Ref<Material> copy = Instantiate(material);
    // Without a main colour there is nothing to fade, so the copy looks like the original and
    // isn't listed in alphaType1Materials.
    if (!copy->HasProperty(Material::kMainColor))
        return copy;
    if (copy->HasProperty("_StraightAlphaInput")) {
        copy->SetFloat("_StraightAlphaInput", 1);
        copy->EnableKeyword(STRAIGHT_ALPHA_KEYWORD);
    }
    // Replaces the whole colour, so a tint in the original becomes white at 0.4 alpha.
    copy->SetMainColor(Color::White().WithAlpha(ALPHA_VALUE));
    return alphaType1Materials.emplace_back(copy);
}

// Sets that are rebuilt while the renderer is see-through must not take our own copies for its normal materials.
Ref<Material> CustomerMaterials::NormalVersionOf(const Ref<Material>& material) const
{
    // Looks the material up among the see-through ones and takes the normal one at the same index:
    // if it is the second there, the second normal one is returned. If it isn't found, the index
    // equals the size, fails the test below, and the material is returned as it came.
    const size_t index = std::ranges::find(renderAlphaMaterials, material) - renderAlphaMaterials.begin();
    const bool isOurs =
        index < std::min(renderAlphaMaterials.size(), renderNormalMaterials.size()) && renderNormalMaterials[index];
    return isOurs ? renderNormalMaterials[index] : material;
}

} // namespace vandrel
