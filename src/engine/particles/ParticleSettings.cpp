/*
 * Draws the random values that particles start with, and blends colours along a gradient. Shapes
 * are drawn at unit size first and then scaled by the radius, with the direction taken from the
 * unscaled draw so that a radius of 0 still spreads particles out.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Evenly over the disc, with its direction from the centre.
EmitterShape::Birth DrawInUnitDisc()
{
    const float turn = Random::Range(0.f, glm::two_pi<float>());
    const Vector3 outwards(std::cos(turn), std::sin(turn), 0);
    // The square root keeps the centre from crowding: a draw of 0.25 lands half way out, so a
    // quarter of the points fall within the inner quarter of the area.
    return {outwards * std::sqrt(Random::Value()), outwards};
}

} // namespace

void RandomRange::Describe(TypeBuilder<RandomRange>& type)
{
    type.ForBoth().Field("from", &RandomRange::from).Field("to", &RandomRange::to).New<float, std::optional<float>>();
}

float RandomRange::Draw() const
{
    return to ? Random::Range(from, *to) : from;
}

void Gradient::Describe(TypeBuilder<Gradient>& type)
{
    type.ForFiles().Field("stops", &Gradient::stops);
    TypeBuilder<Stop>().ForFiles().Field("at", &Stop::at).Field("color", &Stop::color);
}

Color Gradient::Evaluate(float share) const
{
    if (stops.empty())
        return Color::White();
    // The first stop beyond the share. It lies strictly after the previous one, so the blend below
    // never divides by zero, even when two stops share a place to make a hard edge.
    const auto next = std::ranges::upper_bound(stops, share, {}, &Stop::at);
    if (next == stops.begin())
        return next->color;
    const Stop& previous = *std::prev(next);
    if (next == stops.end())
        return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.at, next->at, share));
}

void EmitterShape::Describe(TypeBuilder<EmitterShape>& type)
{
    type.ForFiles()
        .Enum<Form>({{"Sphere", Form::Sphere}, {"Circle", Form::Circle}, {"Cone", Form::Cone}, {"Box", Form::Box}})
        .Field("form", &EmitterShape::form)
        .Field("radius", &EmitterShape::radius)
        .Field("angle", &EmitterShape::angle)
        .Field("size", &EmitterShape::size);
}

EmitterShape::Birth EmitterShape::Draw() const
{
    switch (form) {
    case Form::Sphere: {
        const Vector3 point = Random::InsideUnitSphere();
        return {point * radius, Normalized(point)};
    }
    case Form::Circle: {
        const Birth birth = DrawInUnitDisc();
        return {birth.position * radius, birth.direction};
    }
    case Form::Cone: {
        const Birth disc = DrawInUnitDisc();
        // Lays the x-y disc down into the x-z plane, so that the cone opens along y.
        const Vector3 outwards(disc.direction.x, 0, disc.direction.y);
        const float reach = glm::length(disc.position);
        // The lean grows with the distance from the axis: at an angle of 25, a particle from the
        // centre goes straight up and one from half way out leans 12.5 degrees.
        const float tilt = glm::radians(angle) * reach;
        return {outwards * reach * radius, outwards * std::sin(tilt) + kUp * std::cos(tilt)};
    }
    case Form::Box: return {Random::InsideBox(size / 2.f), kUp};
    }
    return {};
}

} // namespace vandrel
