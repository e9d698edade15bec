// Draws a mesh: the filter holds it, and the renderer on the same object draws it once with each material.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace vandrel {

class MeshFilter : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    // First replaces the shared mesh by a copy that is this filter's alone, or by a new mesh when there is none.
    Ref<Mesh> OwnMesh();

    Ref<Mesh> sharedMesh;

private:
    Ref<Mesh> copy;
};

class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list, DrawItem item) override;
    Ref<Mesh> FindMesh() const;
};

} // namespace vandrel
