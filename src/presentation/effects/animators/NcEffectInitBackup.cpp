/*
 * Saves parts of an effect as closures, which hold the values by copy next to the object they
 * belong to. Restore runs them in the order of saving and passes over those whose owner is gone,
 * so when one part was saved twice, the later save wins.
 */
#include "presentation/effects/animators/NcEffectInitBackup.h"

#include "engine/render/MeshRenderer.h"
#include "presentation/effects/animators/NcUvAnimation.h"
#include "presentation/effects/tools/NcTransformTool.h"

namespace vandrel {
namespace {

template <class T>
std::vector<Ref<T>> PartsOf(const SceneObject& object, bool withChildren)
{
    return withChildren ? object.GetComponentsInChildren<T>(/* includeInactive = */ true) : object.GetComponents<T>();
}

void CopyColors(const Geometry& from, Geometry& to)
{
    // Stops at the smaller count, as the mesh may have changed since: 100 saved colours on 80
    // vertices set the first 80.
    for (size_t i = 0; i < std::min(from.vertices.size(), to.vertices.size()); ++i)
        to.vertices[i].color = from.vertices[i].color;
}

} // namespace

void NcEffectInitBackup::SaveTransform(SceneObject& object)
{
    const Ref<Transform> transform = object.GetTransform();
    // The pose is captured now, at the time of saving, and not when the closure runs.
    saved.emplace_back(transform, [=, pose = NcTransformTool::OfLocal(*transform)] { pose.CopyToLocal(*transform); });
}

void NcEffectInitBackup::SaveMaterialColor(SceneObject& object, bool withChildren)
{
    for (const Ref<Renderer>& renderer : PartsOf<Renderer>(object, withChildren)) {
        const Ref<Material> material = renderer->OwnMaterial();
        // An empty name means there is no colour property to put back, so the renderer is skipped.
        const std::string name = material ? NcEffectAniBehaviour::ColorNameOf(*material) : "";
        if (!name.empty())
            saved.emplace_back(material, [=, color = material->GetColor(name)] { material->SetColor(name, color); });
    }
}

void NcEffectInitBackup::SaveUvAnimation(SceneObject& object)
{
    const Ref<NcUvAnimation> scroll = object.GetComponent<NcUvAnimation>();
    if (!scroll)
        return;
    saved.emplace_back(scroll, [=, x = scroll->m_fOffsetX, y = scroll->m_fOffsetY] {
        scroll->m_fOffsetX = x;
        scroll->m_fOffsetY = y;
        scroll->OnUpdateToolData();
    });
}

void NcEffectInitBackup::SaveMeshColor(SceneObject& object, bool withChildren)
{
    for (const Ref<MeshFilter>& filter : PartsOf<MeshFilter>(object, withChildren))
        if (filter->sharedMesh)
            saved.emplace_back(filter, [=, geometry = filter->sharedMesh->GetGeometry()] {
                // The colours were read from the shared mesh but are written to the filter's own,
                // so other users of the shared one keep theirs.
                CopyColors(geometry, filter->OwnMesh()->Edit());
            });
}

void NcEffectInitBackup::Restore() const
{
    for (const Saved& each : saved)
        if (each.owner)
            each.restore();
}

} // namespace vandrel
