/*
 * Turns the object towards the main camera, composing its rotation from a look rotation, a turn
 * that brings the chosen side to the front, and an optional spin. OnEnable draws the random angle
 * and clears the running one before it poses the object, so the facing is set before the first
 * update. The spin applied last is kept between calls of FaceCamera, so that it can be taken off
 * again when the object's own up is read.
 */
#include "presentation/effects/animators/NcBillboard.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace vandrel {

using enum NcBillboard::AXIS_TYPE;

namespace {

constexpr float kFullTurn = 360;

} // namespace

void NcBillboard::Describe(TypeBuilder<NcBillboard>& type)
{
    type.ForFiles()
        .Enum<AXIS_TYPE>({{"AXIS_FORWARD", AXIS_FORWARD},
                          {"AXIS_BACK", AXIS_BACK},
                          {"AXIS_RIGHT", AXIS_RIGHT},
                          {"AXIS_LEFT", AXIS_LEFT},
                          {"AXIS_UP", AXIS_UP},
                          {"AXIS_DOWN", AXIS_DOWN}})
        .Enum<ROTATION>({{"NONE", ROTATION::NONE}, {"RND", ROTATION::RND}, {"ROTATE", ROTATION::ROTATE}})
        .Enum<AXIS>({{"X", AXIS::X}, {"Y", AXIS::Y}, {"Z", AXIS::Z}})
        .Field("m_bCameraLookAt", &NcBillboard::m_bCameraLookAt)
        .Field("m_bFixedObjectUp", &NcBillboard::m_bFixedObjectUp)
        .Field("m_bFixedStand", &NcBillboard::m_bFixedStand)
        .Field("m_FrontAxis", &NcBillboard::m_FrontAxis)
        .Field("m_RatationMode", &NcBillboard::m_RatationMode)
        .Field("m_RatationAxis", &NcBillboard::m_RatationAxis)
        .Field("m_fRotationValue", &NcBillboard::m_fRotationValue);
}

void NcBillboard::OnEnable()
{
    m_fRndValue = Random::Range(0.f, kFullTurn);
    m_fTotalRotationValue = 0;
    FaceCamera();
}

void NcBillboard::OnUpdate()
{
    // Wrapping keeps the angle within one turn: 350 degrees, at 90 a second for 0.2 seconds,
    // becomes 8.
    m_fTotalRotationValue = Repeat(m_fTotalRotationValue + GetEngineDeltaTime() * m_fRotationValue, kFullTurn);
    FaceCamera();
}

void NcBillboard::FaceCamera()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Transform& view = *camera->GetTransform();
    Transform& transform = *GetTransform();

    // Its own up is taken without the last spin, which would otherwise be added again in every frame.
    const Vector3 up = m_bFixedObjectUp ? transform.Rotation() * glm::inverse(lastSpin) * kUp : view.Up();
    // Without the look-at option the object faces against the view direction, so where it stands
    // makes no difference to its facing.
    const Vector3 towards = m_bCameraLookAt ? view.Position() - transform.Position() : -view.Forward();
    // The right-hand factor acts first: the chosen side is brought to the front before the whole
    // is aimed.
    Quaternion facing = LookRotation(towards, up) * FrontTurn();
    if (m_bFixedStand)
        facing = FromEuler(ToEuler(facing) * Vector3(0, 1, 1));
    lastSpin = Spin();
    transform.SetRotation(facing * lastSpin);
}

Quaternion NcBillboard::FrontTurn() const
{
    // LookRotation aims the forward axis, so 270 degrees about up, for example, brings the right
    // side there.
    switch (m_FrontAxis) {
    case AXIS_BACK: return AngleAxis(180, kUp);
    case AXIS_RIGHT: return AngleAxis(270, kUp);
    case AXIS_LEFT: return AngleAxis(90, kUp);
    case AXIS_UP: return AngleAxis(90, kRight);
    case AXIS_DOWN: return AngleAxis(270, kRight);
    default: return {};
    }
}

Quaternion NcBillboard::Spin() const
{
    if (m_RatationMode == ROTATION::NONE)
        return {};
    const Vector3 axis = m_RatationAxis == AXIS::X ? kRight : m_RatationAxis == AXIS::Y ? kUp : kForward;
    return AngleAxis(m_RatationMode == ROTATION::RND ? m_fRndValue : m_fTotalRotationValue, axis);
}

} // namespace vandrel
