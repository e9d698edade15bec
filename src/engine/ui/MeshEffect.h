// Changes the mesh of the graphic on its object after each rebuild. Effects run in the order of their components.
#pragma once

#include "engine/ui/Graphic.h"

namespace vandrel {

class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Geometry& mesh) = 0;

protected:
    Ref<Graphic> GetGraphic() const { return GetSceneObject() ? GetComponent<Graphic>() : nullptr; }

    void SetVerticesDirty() const
    {
        if (const Ref<Graphic> graphic = GetGraphic())
            graphic->SetVerticesDirty();
    }

    template <class T>
    void ChangeMesh(T& field, std::type_identity_t<T> value)
    {
        field = std::move(value);
        SetVerticesDirty();
    }

    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

} // namespace vandrel
