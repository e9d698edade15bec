// Colours the graphic on its object with a gradient between two colours, the first on top or on the left.
#pragma once

#include "engine/ui/MeshEffect.h"

namespace vandrel {

class GradientColor : public MeshEffect {
public:
    enum class GradientMode {
        Local,          // over each quad
        GlobalTextArea, // over the whole mesh
        GlobalFullRect, // over the rectangle
    };
    enum class GradientDirection { Vertical, Horizontal };
    enum class ColorMode { Override, Additive, Multiply };

    static void Describe(TypeBuilder<GradientColor>& type);

    void ModifyMesh(Geometry& mesh) override;

private:
    template <auto Field>
    static void DescribeSetting(TypeBuilder<GradientColor>& type, const char* property);

    Rect Bounds(const std::vector<Vertex>& stream) const;

    // How far towards the second colour a vertex is.
    float ShareInQuad(size_t streamIndex) const;
    float ShareInBounds(Vector3 position, Rect bounds) const;

    Color32 Blend(Color32 own, Color gradient) const;

    GradientMode m_GradientMode = GradientMode::Local;
    GradientDirection m_GradientDirection = GradientDirection::Vertical;
    ColorMode m_ColorMode = ColorMode::Override;
    Color m_FirstColor = Color::White();
    Color m_SecondColor = Color::Black();
    bool m_UseGraphicAlpha = true;
};

} // namespace vandrel
