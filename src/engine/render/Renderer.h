// The base of the components that draw in the world: their materials, their order and whether a camera sees them.
#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vandrel {

// A component that also derives from this hears when a renderer on its object comes into or leaves every camera's view.
class VisibilityListener {
public:
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;

protected:
    ~VisibilityListener() = default;
};

class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    // Changing one of these changes it for all who use it. Entries may be empty.
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> newMaterials) { materials = std::move(newMaterials); }
    Ref<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(Ref<Material> material);

    // These first replace each shared material by a copy that is this renderer's alone.
    const std::vector<Ref<Material>>& OwnMaterials();
    Ref<Material> OwnMaterial();

    // In world space.
    virtual Bounds WorldBounds() const = 0;

    // Whether a camera saw it in the last frame.
    bool IsVisible() const { return isVisible; }

    // For the frame: the first for each camera's list, the second once they are all drawn.
    static void SubmitAll(DrawList& list);
    static void ReportVisibility();

    int sortingOrder = 0;
    PropertyBlock properties; // laid over the materials, without copying them

protected:
    // Called for each camera that may see the bounds. `item` arrives with the order, the depth, the properties and the
    // transform's matrix filled in.
    virtual void Submit(DrawList& list, DrawItem item) = 0;

    // Adds the item once with each material.
    void AddWithMaterials(DrawList& list, DrawItem item) const;

    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubmitIfInView(DrawList& list);
    void SetVisible(bool visible);

    std::vector<Ref<Material>> materials;
    std::vector<Ref<Material>> copies;
    bool isVisible = false;
    bool wasSeen = false;
};

} // namespace vandrel
