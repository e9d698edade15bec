#include "core/common/CommonExtensions.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace vandrel {

void CommonExtensions::Describe()
{
    TypeBuilder<AssetBundle>().ForScripts().Method("GetMainAsset", &GetMainAsset, static_cast<const Type*>(nullptr));
    TypeBuilder<Renderer>().ForScripts().Method("GetMaterial", &GetMaterial).Method("GetMaterials", &GetMaterials);
}

Ref<Object> CommonExtensions::GetMainAsset(AssetBundle& bundle, const Type* type)
{
    const std::vector<std::string>& names = bundle.AssetNames();
    return names.empty() ? nullptr : bundle.Load(names.front(), type ? *type : TypeOf<Object>());
}

Ref<Material> CommonExtensions::GetMaterial(const Renderer& render)
{
    return render.SharedMaterial();
}

std::vector<Ref<Material>> CommonExtensions::GetMaterials(const Renderer& render)
{
    return render.SharedMaterials();
}

} // namespace vandrel
