/*
 * Shapes a share of time into an eased one and samples curves into lists of points. Bezier spaces
 * its samples with Ease, while CatmullRom spaces them evenly within each leg. Both give an empty
 * path for no points or fewer than one slice.
 */
#include "presentation/effects/tools/NgInterpolate.h"

#include "engine/base/Error.h"

#include <glm/gtx/easing.hpp>
#include <glm/gtx/spline.hpp>

namespace vandrel {
namespace {

// In the order of EaseType, where each stands for three: in, out and in-out.
constexpr float (*kEasesIn[])(const float&) = {
    glm::quadraticEaseIn<float>, glm::cubicEaseIn<float>,       glm::quarticEaseIn<float>,  glm::quinticEaseIn<float>,
    glm::sineEaseIn<float>,      glm::exponentialEaseIn<float>, glm::circularEaseIn<float>,
};

// De Casteljau's construction.
Vector3 BezierPoint(std::vector<Vector3> points, float t)
{
    // Each round blends neighbours and leaves one point fewer, until the first holds the result.
    // The vector is the function's own copy, and must not be empty or size() - 1 would wrap round.
    for (size_t left = points.size() - 1; left > 0; --left)
        for (size_t i = 0; i < left; ++i)
            points[i] = Lerp(points[i], points[i + 1], t);
    return points.front();
}

} // namespace

float NgInterpolate::Ease(EaseType type, float share)
{
    const float t = Clamp01(share);
    if (type == EaseType::Linear)
        return t;
    // Linear is not in the table, hence the minus 1. A value of 5 gives 4, which is family 1,
    // cubic, and form 1, out.
    const auto [family, form] = std::div(static_cast<int>(type) - 1, 3);
    const auto in = kEasesIn[CheckIndex(family, std::size(kEasesIn))];
    switch (form) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // Two half-size copies of the ease, the second one mirrored: quadratic at 0.75 gives 1 - 0.25
    // / 2 = 0.875.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::vector<Vector3> NgInterpolate::Bezier(std::span<const Vector3> controls, int slices, EaseType ease)
{
    std::vector<Vector3> path;
    if (controls.empty() || slices < 1)
        return path;
    // Both ends are included, so there is one point more than slices.
    for (int i = 0; i <= slices; ++i)
        path.push_back(BezierPoint({controls.begin(), controls.end()}, Ease(ease, static_cast<float>(i) / slices)));
    return path;
}

std::vector<Vector3> NgInterpolate::CatmullRom(std::span<const Vector3> nodes, int slices, bool loop)
{
    std::vector<Vector3> path;
    if (nodes.empty() || slices < 1)
        return path;
    const int count = static_cast<int>(nodes.size());
    // A leg also needs the nodes before and after it. A loop wraps round to find them, and an open
    // path repeats its end node.
    const auto node = [&](int i) { return nodes[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int legs = loop ? count : count - 1;
    for (int leg = 0; leg < legs; ++leg)
        for (int i = 0; i < slices; ++i)
            path.push_back(glm::catmullRom(node(leg - 1), node(leg), node(leg + 1), node(leg + 2),
                                           static_cast<float>(i) / slices));
    // Each leg leaves out its end, which the next one starts with, so the last is added here; in a
    // loop that is the first node again. Four nodes at 5 slices give 16 points, or 21 in a loop.
    path.push_back(node(legs));
    return path;
}

} // namespace vandrel
