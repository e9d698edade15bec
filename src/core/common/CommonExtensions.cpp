#include "core/common/CommonExtensions.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace vandrel {

void CommonExtensions::Describe()
{
    TypeBuilder<Renderer>().ForScripts().Method("GetMaterial", &GetMaterial).Method("GetMaterials", &GetMaterials);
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
