// Effects that draw tinted copies of a graphic behind it: one for a shadow, four for an outline.
#pragma once

#include "engine/ui/MeshEffect.h"

namespace vandrel {

class Shadow : public MeshEffect {
public:
    static void Describe(TypeBuilder<Shadow>& type);

    Color EffectColor() const { return effectColor; }
    void SetEffectColor(Color value) { ChangeMesh(effectColor, value); }
    Vector2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vector2 value) { ChangeMesh(effectDistance, value); }
    bool UsesGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value) { ChangeMesh(useGraphicAlpha, value); }

    void ModifyMesh(Geometry& mesh) override;

protected:
    virtual std::vector<Vector2> Offsets() const { return {effectDistance}; }

private:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

class Outline : public Shadow {
public:
    static void Describe(TypeBuilder<Outline>& type);

private:
    std::vector<Vector2> Offsets() const override;
};

} // namespace vandrel
