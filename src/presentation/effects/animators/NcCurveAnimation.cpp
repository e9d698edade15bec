/*
 * Evaluates a list of curves against the effect clock and adds the resulting changes to the
 * transform, material, mesh or scroll script. OnCreate keeps the local pose, OnEnable prepares the
 * enabled curves and starts the clock, and OnLateUpdate plays them until the last has ended. A
 * reset puts the pose back and drops the clock, so nothing moves until the next enable. Initialise
 * and Apply must agree for each kind on what m_BeforeValue counts from, or the first frame would
 * jump.
 */
#include "presentation/effects/animators/NcCurveAnimation.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

using enum NcCurveAnimation::NcInfoCurve::APPLY_TYPE;

// Components whose option is off keep their m_BeforeValue. For the others the new value is stored
// as the old one is read: wanting 3 after 2 gives a change of 1, and wanting 3 again gives 0.
Vector4 NcCurveAnimation::NcInfoCurve::ChangeTo(Vector4 wanted)
{
    Vector4 change;
    for (int i = 0; i < wanted.length(); ++i)
        if (m_bApplyOption[i])
            change[i] = wanted[i] - std::exchange(m_BeforeValue[i], wanted[i]);
    return change;
}

void NcCurveAnimation::Describe(TypeBuilder<NcCurveAnimation>& type)
{
    type.ForFiles()
        .Field("m_CurveInfoList", &NcCurveAnimation::m_CurveInfoList)
        .Field("m_fDelayTime", &NcCurveAnimation::m_fDelayTime)
        .Field("m_fDurationTime", &NcCurveAnimation::m_fDurationTime);
    TypeBuilder<NcInfoCurve>()
        .ForFiles()
        .Enum<NcInfoCurve::APPLY_TYPE>({{"NONE", NONE},
                                        {"POSITION", POSITION},
                                        {"ROTATION", ROTATION},
                                        {"SCALE", SCALE},
                                        {"MATERIAL_COLOR", MATERIAL_COLOR},
                                        {"TEXTUREUV", TEXTUREUV},
                                        {"MESH_COLOR", MESH_COLOR}})
        .Field("m_bEnabled", &NcInfoCurve::m_bEnabled)
        .Field("m_CurveName", &NcInfoCurve::m_CurveName)
        .Field("m_AniCurve", &NcInfoCurve::m_AniCurve)
        .Field("m_ApplyType", &NcInfoCurve::m_ApplyType)
        .Field("m_bApplyOption", &NcInfoCurve::m_bApplyOption)
        .Field("m_fValueScale", &NcInfoCurve::m_fValueScale)
        .Field("m_FromColor", &NcInfoCurve::m_FromColor)
        .Field("m_ToColor", &NcInfoCurve::m_ToColor)
        .Field("m_nTag", &NcInfoCurve::m_nTag)
        .Field("m_nSortGroup", &NcInfoCurve::m_nSortGroup);
}

int NcCurveAnimation::GetAnimationState() const
{
    if (!IsActiveAndEnabled())
        return -1;
    // A duration of zero or less counts as over from the start, even while the curves still run.
    return m_fDurationTime <= 0 || (IsStartAnimation() && IsEndAnimation()) ? 0 : 1;
}

void NcCurveAnimation::ResetAnimation()
{
    NcEffectAniBehaviour::ResetAnimation();
    m_NcTansform.CopyToLocal(*GetTransform());
    m_fStartTime = GetEngineTime();
    // Without a timer OnLateUpdate returns at once; OnEnable makes a new one through
    // InitAnimationTimer. Since disabling also resets, playback begins afresh at the next enable.
    m_Timer.reset();
}

void NcCurveAnimation::UpdateAnimation(float fElapsedTime)
{
    const float time = fElapsedTime - m_fDelayTime;
    ShowRenderer(time >= 0);
    if (time < 0)
        return;
    // With a delay of 1 and a duration of 2, an elapsed time of 2 gives a rate of 0.5. A duration
    // of zero leaves the curves running in plain seconds.
    m_fElapsedRate = m_fDurationTime == 0 ? time : time / m_fDurationTime;

    // Stays true when no enabled curve is still running, which also ends an animation that has no
    // curves.
    bool isOver = true;
    for (NcInfoCurve& curve : m_CurveInfoList) {
        if (!curve.m_bEnabled || curve.m_playOver)
            continue;
        const AnimationCurve& values = curve.m_AniCurve;
        // Applied before the curve is marked as over, so the first frame past its end still brings
        // it to its clamped final value. After that it is skipped.
        Apply(curve, values.Evaluate(m_fElapsedRate));
        // Other wrap modes go on past the last key, so one such curve keeps the whole animation
        // running.
        curve.m_playOver = m_fElapsedRate > values.EndTime() && values.postWrapMode == WrapMode::ClampForever;
        isOver &= curve.m_playOver;
    }
    if (isOver)
        OnEndAnimation();
}

void NcCurveAnimation::OnCreate()
{
    m_NcTansform = NcTransformTool::OfLocal(*GetTransform());
    m_render = GetComponent<Renderer>();
}

void NcCurveAnimation::OnEnable()
{
    m_fStartTime = GetEngineTime();
    for (NcInfoCurve& curve : m_CurveInfoList)
        if (curve.m_bEnabled)
            Initialise(curve);
    // Set after the loop, because the first enable has to read the original colours and scroll
    // speeds, while later ones write them back.
    m_bSavedOriginalValue = true;
    InitAnimationTimer();
    if (m_fDelayTime > 0)
        ShowRenderer(false);
}

void NcCurveAnimation::OnLateUpdate()
{
    if (!m_Timer || m_isEndAnimation)
        return;
    try {
        UpdateAnimation(m_Timer->GetTime());
    } catch (const std::exception& failure) {
        // An exception ends this frame's pass, leaving out the curves after the failing one; the
        // next frame tries again.
        Log::Info("tx error:{}", failure.what());
    }
}

void NcCurveAnimation::Initialise(NcInfoCurve& curve)
{
    curve.m_playOver = false;
    // Position and rotation curves count from zero, so their first value is added in full to the
    // pose.
    curve.m_BeforeValue = {};
    switch (curve.m_ApplyType) {
    // Scale curves ask for an absolute size, so they count from the present scale: at scale 2, a
    // value of 0.5 wants 3 and adds 1.
    case SCALE: curve.m_BeforeValue = curve.m_OriginalValue = {GetTransform()->LocalScale(), 0}; return;
    case MATERIAL_COLOR: return InitialiseMaterialColor(curve);
    case TEXTUREUV: return InitialiseUv(curve);
    // Mesh colours are painted outright rather than added, so the curve's starting colour can be
    // shown at once, even during a delay.
    case MESH_COLOR: m_MainMeshFilter = GetComponent<MeshFilter>(); return Apply(curve, curve.m_AniCurve.Evaluate(0));
    default: return;
    }
}

void NcCurveAnimation::InitialiseMaterialColor(NcInfoCurve& curve)
{
    InitMaterial(m_render);
    m_ColorName = m_material ? ColorNameOf(*m_material) : "";
    if (m_ColorName.empty())
        return;
    if (m_bSavedOriginalValue)
        m_material->SetVector(m_ColorName, curve.m_OriginalValue);
    else
        curve.m_OriginalValue = m_material->GetVector(m_ColorName);
}

void NcCurveAnimation::InitialiseUv(NcInfoCurve& curve)
{
    m_NcUvAnimation = GetComponent<NcUvAnimation>();
    if (!m_NcUvAnimation)
        return;
    if (!m_bSavedOriginalValue)
        curve.m_OriginalValue = {m_NcUvAnimation->m_fScrollSpeedX, m_NcUvAnimation->m_fScrollSpeedY, 0, 0};
    m_NcUvAnimation->m_fScrollSpeedX = curve.m_OriginalValue.x;
    m_NcUvAnimation->m_fScrollSpeedY = curve.m_OriginalValue.y;
    // The wanted speed is absolute, so one curve replaces the original speed on the axes it
    // drives: from 1, a wanted 3 adds 2.
    curve.m_BeforeValue = curve.m_OriginalValue;
}

void NcCurveAnimation::Apply(NcInfoCurve& curve, float value)
{
    switch (curve.m_ApplyType) {
    case MESH_COLOR:
        if (m_MainMeshFilter)
            m_MainMeshFilter->OwnMesh()->Paint(Lerp(curve.m_FromColor, curve.m_ToColor, value));
        return;
    case MATERIAL_COLOR:
        if (m_material && !m_ColorName.empty()) {
            const auto [r, g, b, a] = curve.m_ToColor;
            // The value runs from the original colour at 0 to m_ToColor at 1: from 0.2 towards
            // 1.0, a value of 0.5 wants a change of 0.4 and shows 0.6.
            const Vector4 change = curve.ChangeTo((Vector4(r, g, b, a) - curve.m_OriginalValue) * value);
            m_material->SetVector(m_ColorName, m_material->GetVector(m_ColorName) + change);
        }
        return;
    case TEXTUREUV:
        if (m_NcUvAnimation) {
            const Vector4 change = curve.ChangeTo(Vector4(value * curve.m_fValueScale));
            m_NcUvAnimation->m_fScrollSpeedX += change.x;
            m_NcUvAnimation->m_fScrollSpeedY += change.y;
        }
        return;
    default: return ApplyToPose(curve, value * curve.m_fValueScale);
    }
}

void NcCurveAnimation::ApplyToPose(NcInfoCurve& curve, float value) const
{
    Transform& transform = *GetTransform();
    const Vector3 change =
        curve.ChangeTo(curve.m_ApplyType == SCALE ? curve.m_OriginalValue * (1 + value) : Vector4(value));
    switch (curve.m_ApplyType) {
    case POSITION:
        return curve.IsInWorldSpace() ? transform.SetPosition(transform.Position() + change)
                                      : transform.SetLocalPosition(transform.LocalPosition() + change);
    // The change is a step in degrees multiplied on the right, so in both spaces it turns about
    // the object's own axes.
    case ROTATION:
        return curve.IsInWorldSpace() ? transform.SetRotation(transform.Rotation() * FromEuler(change))
                                      : transform.SetLocalRotation(transform.LocalRotation() * FromEuler(change));
    case SCALE: return transform.SetLocalScale(transform.LocalScale() + change);
    default: return;
    }
}

void NcCurveAnimation::ShowRenderer(bool show) const
{
    if (m_render)
        m_render->SetEnabled(show);
}

} // namespace vandrel
