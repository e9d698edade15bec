// Sets one shader value on the renderers of all the descendants of its object, wherever the shader declares it.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vandrel {

class Material;

class ShaderPropertyController : public Component {
public:
    enum class PropertyType { Float, Color, Vector };

    static void Describe(TypeBuilder<ShaderPropertyController>& type);

    void SetFloatValue(std::string pName, float val);
    void SetColorValue(std::string pName, Color val);
    void SetVector4Value(std::string pName, Vector4 val);

    PropertyType propertyType = PropertyType::Float;
    std::string propertyName;
    float floatValue = 0;
    Color colorValue = Color::Clear();
    Vector4 vectorValue;

private:
    void Apply(PropertyType type, std::string name);
    void ApplyTo(Material& material) const;
};

} // namespace vandrel
