/*
 * Simulates a chain of points and hands it to the line renderer each frame. OnEnable lays the
 * points out straight, and OnUpdate pins the first to the object and lets the others follow. An
 * empty lineR marks the chain as not running.
 */
#include "presentation/effects/lines/LineRebdererAni.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

constexpr float kSlowestSway = 0.001f;

// The shortest turn of the forward axis onto a direction.
Quaternion TurnOnto(Vector3 direction)
{
    // A zero direction has no turn, so it gives the identity.
    const Vector3 unit = Normalized(direction);
    return unit == Vector3() ? Quaternion() : Quaternion(kForward, unit);
}

} // namespace

void LineRebdererAni::Describe(TypeBuilder<LineRebdererAni>& type)
{
    type.ForFiles()
        .Field("lengthOfLineRenderer", &LineRebdererAni::lengthOfLineRenderer)
        .Field("DingDian", &LineRebdererAni::DingDian)
        .Field("SuiJi", &LineRebdererAni::SuiJi)
        .Field("PingPong", &LineRebdererAni::PingPong)
        .Field("GenSuiSpeed", &LineRebdererAni::GenSuiSpeed)
        .Field("RaoDongSpeed", &LineRebdererAni::RaoDongSpeed)
        .Field("Follow", &LineRebdererAni::Follow)
        .Field("DingDianJuli", &LineRebdererAni::DingDianJuli);
}

void LineRebdererAni::OnEnable()
{
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    // Link divides by the number of points less one, so a chain needs at least two.
    if (!line || lengthOfLineRenderer < 2)
        return;
    line->SetPositionCount(lengthOfLineRenderer);
    lineR = line;
    // The points must be sized before Link is called. With 5 points and an apex of (0, 0, 8), each
    // link is (0, 0, 2).
    posDian.resize(lengthOfLineRenderer);
    for (size_t i = 0; i < posDian.size(); ++i)
        posDian[i] = GetTransform()->Position() + Link() * static_cast<float>(i);
    lineR->SetPositions(posDian);
}

void LineRebdererAni::OnUpdate()
{
    if (!lineR)
        return;
    if (Follow)
        DingDian = GetTransform()->Forward() * DingDianJuli;
    if (RaoDongSpeed == 0)
        RaoDongSpeed = kSlowestSway;

    posDian[0] = GetTransform()->Position();
    const Quaternion frame = TurnOnto(DingDian - posDian[0]);
    for (size_t i = 1; i < posDian.size(); ++i) {
        // The previous point has already moved in this frame, so a movement passes down the whole
        // chain in one pass.
        const Vector3 goal = posDian[i - 1] + Link() + frame * Sway(i);
        // A frame of 0.02 seconds at speed 3 covers 0.06 of the way to the goal. The jitter is
        // added afterwards and so is not smoothed.
        posDian[i] = Lerp(posDian[i], goal, Time::Delta() * GenSuiSpeed) + frame * Random::InsideBox(SuiJi);
    }
    lineR->SetPositions(posDian);
}

void LineRebdererAni::OnDisable()
{
    lineR = nullptr;
    posDian.clear();
}

// The index shifts the phase by one radian per point, which makes the sway run along the line as a
// wave.
Vector3 LineRebdererAni::Sway(size_t point) const
{
    return PingPong * static_cast<float>(std::sin(Time::Now() * RaoDongSpeed + point));
}

} // namespace vandrel
