/*
 * Writes the queue number to the materials once, at the start, so a later change of `renderQueue`
 * has no effect by itself.
 */
#include "presentation/effects/order/NxRendererQueue.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void NxRendererQueue::Describe(TypeBuilder<NxRendererQueue>& type)
{
    type.ForFiles().Field("renderQueue", &NxRendererQueue::renderQueue);
}

void NxRendererQueue::OnStart()
{
    // Only a renderer on this very object counts, not those of its descendants.
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer)
        return;
    for (const Ref<Material>& material : renderer->OwnMaterials())
        if (material)
            material->SetRenderQueue(renderQueue);
}

} // namespace vandrel
