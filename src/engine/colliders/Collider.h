// Shapes in the world that can be searched for and pointed at. They push nothing.
#pragma once

#include "engine/colliders/Solid.h"
#include "engine/events/WorldPointer.h"

namespace vandrel {

class Collider : public Component, public WorldCollider {
public:
    static void Describe(TypeBuilder<Collider>& type);

    // The enabled colliders that the shape touches, on the layers of the mask.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, int layerMask = -1);
    static std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 extents, Quaternion rotation,
                                                 int layerMask = -1);

    static std::optional<WorldPointer::Hit> Pick(const Camera& camera, Camera::Ray ray);

    Solid WorldSolid() const;

    Vector3 center;

private:
    static std::vector<Ref<Collider>> Overlap(const Solid& shape, int layerMask);

    // Gives the solid its extents and radius; `scale` is the object's, and not negative.
    virtual void Shape(Solid& solid, Vector3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float radius = 0.5f;

private:
    void Shape(Solid& solid, Vector3 scale) const override;
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 size{1};

private:
    void Shape(Solid& solid, Vector3 scale) const override;
};

// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float radius = 0.5f;
    float height = 2; // with both caps

private:
    void Shape(Solid& solid, Vector3 scale) const override;
};

} // namespace vandrel
