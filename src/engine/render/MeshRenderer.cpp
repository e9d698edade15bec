/*
 * Finds the mesh in the filter on the same object and passes its geometry to the draw list;
 * without a filter or a mesh nothing is submitted. The filter's two references tell whose mesh it
 * is: while both name the same one, OwnMesh returns it without copying.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type)
{
    type.ForBoth().Field("sharedMesh", &MeshFilter::sharedMesh);
    type.ForScripts().Property("mesh", &MeshFilter::OwnMesh,
                               [](MeshFilter& self, const Ref<Mesh>& mesh) { self.sharedMesh = self.copy = mesh; });
}

Ref<Mesh> MeshFilter::OwnMesh()
{
    // Assigning another sharedMesh makes the two differ, so the next call copies again.
    if (!sharedMesh || sharedMesh != copy)
        sharedMesh = copy = sharedMesh ? Instantiate(sharedMesh) : MakeRef<Mesh>();
    return copy;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.ForScripts();
}

Bounds MeshRenderer::WorldBounds() const
{
    const Ref<Mesh> mesh = FindMesh();
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(GetTransform()->LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, DrawItem item)
{
    if (const Ref<Mesh> mesh = FindMesh()) {
        // The item points into the mesh, which must outlive the drawing of the list.
        item.geometry = &mesh->GetGeometry();
        AddWithMaterials(list, item);
    }
}

Ref<Mesh> MeshRenderer::FindMesh() const
{
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

} // namespace vandrel
