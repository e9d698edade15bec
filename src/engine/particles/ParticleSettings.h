// The values that a particle system is set up with.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Object.h"

#include <optional>

namespace vandrel {

// What effects draw with until they are given a material.
inline constexpr const char* kDefaultEffectShader = "Effects/Alpha";

// Files spell it [2] or [1, 3].
struct RandomRange {
    static void Describe(TypeBuilder<RandomRange>& type);

    float Draw() const;

    float from = 0;
    std::optional<float> to;
};

// A colour that changes from 0 to 1; white without stops.
struct Gradient {
    struct Stop {
        float at = 0;
        Color color;
    };

    static void Describe(TypeBuilder<Gradient>& type);

    Color Evaluate(float share) const;

    std::vector<Stop> stops; // in order
};

// Where particles are born, and which way they set out.
struct EmitterShape {
    enum class Form {
        Sphere, // outwards
        Circle, // outwards in the x-y plane
        Cone,   // from a disc, upwards within the angle
        Box,    // upwards
    };

    struct Birth {
        Vector3 position, direction;
    };

    static void Describe(TypeBuilder<EmitterShape>& type);

    Birth Draw() const;

    Form form = Form::Cone;
    float radius = 0;
    float angle = 25;
    Vector3 size{1};
};

} // namespace vandrel
