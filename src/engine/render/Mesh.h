// Geometry as an asset, which files and scripts fill one attribute at a time.
#pragma once

#include "engine/reflect/Object.h"
#include "engine/render/Bounds.h"

namespace vandrel {

class Mesh : public Object {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    const Geometry& GetGeometry() const { return geometry; }

    // Write to the result at once: the bounds are measured again when they are next needed.
    Geometry& Edit();
    Bounds LocalBounds() const;

    // Sets the number of vertices too. Triangles that lose a vertex are all dropped.
    void SetPositions(const std::vector<Vector3>& positions);

    // Throws unless these are whole triangles between vertices that exist.
    void SetTriangles(std::vector<uint32_t> indices);

    // Gives every vertex this colour.
    void Paint(Color color);

    Ref<Object> Copy() const override { return MakeRef<Mesh>(*this); }

private:
    Geometry geometry;
    mutable std::optional<Bounds> bounds;
};

} // namespace vandrel
