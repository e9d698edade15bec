/*
 * Writes a float, a colour or a vector to a named shader property on the materials below an
 * object. A setter stores its value in the field for its type, and the shared walk then records
 * type and name and visits the renderers. The last step reads everything back from those fields,
 * so they also show what was set last. Values loaded from a file stay unapplied until a setter is
 * called.
 */
#include "presentation/effects/looks/ShaderPropertyController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void ShaderPropertyController::Describe(TypeBuilder<ShaderPropertyController>& type)
{
    type.ForBoth()
        .Enum<PropertyType>(
            {{"Float", PropertyType::Float}, {"Color", PropertyType::Color}, {"Vector", PropertyType::Vector}})
        .Field("propertyType", &ShaderPropertyController::propertyType)
        .Field("propertyName", &ShaderPropertyController::propertyName)
        .Field("floatValue", &ShaderPropertyController::floatValue)
        .Field("colorValue", &ShaderPropertyController::colorValue)
        .Field("vectorValue", &ShaderPropertyController::vectorValue);
    type.ForScripts()
        .Method("SetFloatValue", &ShaderPropertyController::SetFloatValue)
        .Method("SetColorValue", &ShaderPropertyController::SetColorValue)
        .Method("SetVector4Value", &ShaderPropertyController::SetVector4Value);
}

void ShaderPropertyController::SetFloatValue(std::string pName, float val)
{
    // The value has to be stored before Apply, which receives only the type and the name and takes
    // the value from the field.
    floatValue = val;
    Apply(PropertyType::Float, std::move(pName));
}

void ShaderPropertyController::SetColorValue(std::string pName, Color val)
{
    colorValue = val;
    Apply(PropertyType::Color, std::move(pName));
}

void ShaderPropertyController::SetVector4Value(std::string pName, Vector4 val)
{
    vectorValue = val;
    Apply(PropertyType::Vector, std::move(pName));
}

void ShaderPropertyController::Apply(PropertyType type, std::string name)
{
    propertyType = type;
    // The name has been moved from after this, so the code below has to use the field.
    propertyName = std::move(name);
    // Inactive children are included, so that they already have the value when they are shown.
    // Renderers created after the call do not get it.
    for (const auto& renderer : GetSceneObject()->GetComponentsInChildren<Renderer>(/* includeInactive = */ true)) {
        // The search also returns renderers on the object itself, which are to keep their values.
        if (renderer->GetSceneObject() == GetSceneObject())
            continue;
        for (const Ref<Material>& material : renderer->OwnMaterials())
            if (material && material->HasProperty(propertyName))
                ApplyTo(*material);
    }
}

void ShaderPropertyController::ApplyTo(Material& material) const
{
    switch (propertyType) {
    case PropertyType::Float: return material.SetFloat(propertyName, floatValue);
    case PropertyType::Color: return material.SetColor(propertyName, colorValue);
    case PropertyType::Vector: return material.SetVector(propertyName, vectorValue);
    }
}

} // namespace vandrel
