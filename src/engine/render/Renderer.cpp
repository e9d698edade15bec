/*
 * Keeps a register of the enabled renderers and walks it in two steps. SubmitAll offers each one
 * to a camera's list and marks with wasSeen those whose bounds may be in view; ReportVisibility
 * then compares that mark with isVisible, clears it and tells the listeners of each change. The
 * report therefore has to follow the submissions for all cameras. Materials are shared until
 * somebody asks for a renderer's own, which puts copies in their place.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

namespace {

// By instance id, so that renderers that tie are drawn in the order in which they were made.
struct EnabledRenderers : std::map<int, Ref<Renderer>> {};

} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    // For scripts, merely reading "material" or "materials" makes the copies, while writing either
    // goes through the same setters as the shared ones.
    type.ForBoth()
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
    type.ForScripts()
        .Property("isVisible", &Renderer::IsVisible)
        .Property("bounds", &Renderer::WorldBounds)
        .Property("materials", &Renderer::OwnMaterials, &Renderer::SetSharedMaterials)
        .Property("material", &Renderer::OwnMaterial, &Renderer::SetSharedMaterial)
        .Method("GetPropertyBlock", [](const Renderer& self) { return MakeRef<ScriptPropertyBlock>(self.properties); })
        .Method("SetPropertyBlock", [](Renderer& self, const ScriptPropertyBlock& block) { self.properties = block; });
}

void Renderer::SetSharedMaterial(Ref<Material> material)
{
    // Only the first entry is replaced. An empty material given to an empty list adds nothing, so
    // the list stays empty.
    if (!materials.empty())
        materials.front() = std::move(material);
    else if (material)
        materials.push_back(std::move(material));
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials()
{
    for (Ref<Material>& material : materials) {
        // What is already in copies is left alone, so repeated calls give the same materials. A
        // shared material that is listed twice gets two separate copies.
        if (material && std::ranges::find(copies, material) == copies.end()) {
            material = Instantiate(material);
            material->SetName(material->Name() + " (copy)");
            // Now both lists hold the copy, so the sweep below keeps it; a count of one means that
            // copies alone still refers to it.
            copies.push_back(material);
        }
    }

    // A copy that was swapped out stays ours for as long as somebody could swap it back in.
    std::erase_if(copies, [](const Ref<Material>& copy) { return copy.ReferenceCount() == 1; });
    return materials;
}

Ref<Material> Renderer::OwnMaterial()
{
    OwnMaterials();
    return SharedMaterial();
}

void Renderer::SubmitAll(DrawList& list)
{
    const Camera* camera = list.GetCamera();
    if (!camera)
        return;
    for (const auto& [id, renderer] : Immortal<EnabledRenderers>()) {
        // Guarded one at a time, so that an error in one renderer need not cost the others their
        // draw.
        if (camera->Sees(renderer->GetSceneObject()->Layer()))
            Guarded([&] { renderer->SubmitIfInView(list); });
    }
}

void Renderer::ReportVisibility()
{
    // Listeners may enable, disable and destroy renderers, so none is called while the register is being walked.
    std::vector<Ref<Renderer>> changed;
    for (const auto& [id, renderer] : Immortal<EnabledRenderers>()) {
        // The exchange reads the mark and resets it for the next frame in one step.
        if (std::exchange(renderer->wasSeen, false) != renderer->isVisible)
            changed.push_back(renderer);
    }
    for (const Ref<Renderer>& renderer : changed) {
        // An earlier listener may have destroyed or disabled this one. OnDisable has then already
        // made it invisible, and flipping it again would report it as visible.
        if (renderer && Immortal<EnabledRenderers>().contains(renderer->InstanceId()))
            renderer->SetVisible(!renderer->isVisible);
    }
}

void Renderer::AddWithMaterials(DrawList& list, DrawItem item) const
{
    for (const Ref<Material>& material : materials) {
        // The item is this method's own copy, so it can be reused for each material. Empty entries
        // are not skipped.
        item.material = material.Get();
        list.Add(item);
    }
}

void Renderer::OnEnable()
{
    Immortal<EnabledRenderers>()[InstanceId()] = this;
}

void Renderer::OnDisable()
{
    // Once out of the register it is no longer compared in ReportVisibility, so the loss of
    // visibility is reported right here.
    Immortal<EnabledRenderers>().erase(InstanceId());
    SetVisible(false);
}

void Renderer::SubmitIfInView(DrawList& list)
{
    const Bounds bounds = WorldBounds();
    if (!bounds.MayBeInView(list.WorldToClip()))
        return;
    // This rests on the bounds alone: a renderer whose Submit adds nothing still counts as seen.
    wasSeen = true;
    Submit(list, {.toWorld = GetTransform()->LocalToWorld(),
                  .properties = &properties,
                  .sortingOrder = sortingOrder,
                  .depth = list.DepthOf(bounds.center)});
}

void Renderer::SetVisible(bool visible)
{
    // The state changes before the listeners run, so one that asks IsVisible gets the new answer.
    // Setting the same state again calls nobody.
    if (std::exchange(isVisible, visible) == visible)
        return;
    for (VisibilityListener* listener : GetSceneObject()->GetComponents<VisibilityListener>())
        Guarded([&] { visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
}

} // namespace vandrel
