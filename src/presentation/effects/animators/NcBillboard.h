// Keeps one side of its object turned to the main camera.
#pragma once

#include "presentation/effects/animators/NcEffectBehaviour.h"

namespace vandrel {

class NcBillboard : public NcEffectBehaviour {
public:
    enum class AXIS_TYPE { AXIS_FORWARD, AXIS_BACK, AXIS_RIGHT, AXIS_LEFT, AXIS_UP, AXIS_DOWN };
    enum class ROTATION { NONE, RND, ROTATE };
    enum class AXIS { X, Y, Z };

    static void Describe(TypeBuilder<NcBillboard>& type);

    bool m_bCameraLookAt = false;  // at the camera's position, not at its plane
    bool m_bFixedObjectUp = false; // its own up, not the camera's
    bool m_bFixedStand = false;    // without pitch
    AXIS_TYPE m_FrontAxis = AXIS_TYPE::AXIS_FORWARD;
    ROTATION m_RatationMode = ROTATION::NONE;
    AXIS m_RatationAxis = AXIS::X;
    float m_fRotationValue = 0; // degrees a second
    Quaternion m_qOiginal;      // its rotation when it started

private:
    void OnEnable() override;
    void OnStart() override { m_qOiginal = GetTransform()->Rotation(); }
    void OnUpdate() override;

    void FaceCamera();
    Quaternion FrontTurn() const;
    Quaternion Spin() const;

    float m_fRndValue = 0;
    float m_fTotalRotationValue = 0;
    Quaternion lastSpin;
};

} // namespace vandrel
