/*
 * Shakes a UI rectangle by placing it in turn on either side of a remembered position. StartShake
 * stores that position and the timings, OnUpdate counts down and calls Swing, and StopShake puts
 * the rectangle back, either on request or when the time is up.
 */
#include "presentation/scene/CameraShake.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void CameraShake::Describe(TypeBuilder<CameraShake>& type)
{
    type.ForBoth().Field("attenuated", &CameraShake::attenuated);
    type.ForScripts()
        .Field("rect", &CameraShake::rect)
        .Field("time", &CameraShake::time)
        .Field("deltaX", &CameraShake::deltaX)
        .Field("deltaY", &CameraShake::deltaY)
        .Field("deltaZ", &CameraShake::deltaZ)
        .Field("frameTime", &CameraShake::frameTime)
        .Field("isShaking", &CameraShake::isShaking)
        .Method("StartShake", &CameraShake::StartShake)
        .Method("StopShake", &CameraShake::StopShake);
}

void CameraShake::StartShake(int milliseconds, int x, int y, int z, int period)
{
    constexpr float kMillisecond = 0.001f;
    // Checked before anything is stored, so a failed start changes no state.
    if (!rect)
        throw Error("{} has no UI rectangle to shake", Name());
    time = _totalTime = milliseconds * kMillisecond;
    deltaX = x;
    deltaY = y;
    deltaZ = z;
    // A full period is two swings, one to each side, so a period of 100 ms gives a swing every
    // 0.05 s.
    frameTime = period * kMillisecond / 2;
    _positionShot = rect->AnchoredPosition();
    isShaking = true;
}

void CameraShake::StopShake()
{
    // A second call must do nothing, or it would pull the rectangle back to an old position after
    // others had moved it.
    if (!std::exchange(isShaking, false))
        return;
    if (rect)
        rect->SetAnchoredPosition(_positionShot);
    _totalTime = 0;
}

void CameraShake::OnUpdate()
{
    if (!isShaking)
        return;
    _deltaTime += Time::Delta();
    // Swings come before the check for the end, so that StopShake has the last word on the
    // position in the final frame.
    if (_deltaTime >= frameTime) {
        _deltaTime = 0;
        Swing();
    }
    if (time > 0)
        time -= Time::Delta();
    else
        StopShake();
}

void CameraShake::Swing()
{
    const float elapsed = _totalTime > 0 ? 1 - time / _totalTime : 1;
    // Halfway through, with attenuated at 50, this is 1 - 0.5 * 50 / 100 = 0.75. The limit of 1
    // keeps the strength from going negative when the time is overrun or attenuated exceeds 100.
    const float strength = 1 - std::min(1.f, elapsed * attenuated / 100);
    // Measured from the stored position and not the current one, so swings don't add up.
    if (rect)
        rect->SetAnchoredPosition(_positionShot + Vector2(deltaX, deltaY) * (strength * _abs));
    _abs = -_abs;
}

} // namespace vandrel
