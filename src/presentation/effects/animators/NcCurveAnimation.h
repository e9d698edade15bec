// Drives its object's pose, colours and scroll speed by curves. Each curve applies only its change since the last
// frame, so several of one kind add up, also with whatever else moves the object.
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/effects/animators/NcUvAnimation.h"
#include "presentation/effects/tools/NcTransformTool.h"

namespace vandrel {

class NcCurveAnimation : public NcEffectAniBehaviour {
public:
    struct NcInfoCurve {
        enum class APPLY_TYPE { NONE, POSITION, ROTATION, SCALE, MATERIAL_COLOR, TEXTUREUV, MESH_COLOR };

        // For authoring tools: the margin around a drawn curve, and what they call each kind.
        static constexpr float m_fOverDraw = 0.2f;
        static constexpr const char* m_TypeName[] = {"None",          "Position",  "Rotation", "Scale",
                                                     "MaterialColor", "TextureUV", "MeshColor"};

        // Takes `wanted` as applied on the components that it drives, and gives the change from before.
        Vector4 ChangeTo(Vector4 wanted);
        bool IsInWorldSpace() const { return m_bApplyOption[3]; }

        bool m_bEnabled = true;
        std::string m_CurveName;
        AnimationCurve m_AniCurve;
        APPLY_TYPE m_ApplyType = APPLY_TYPE::POSITION;
        std::array<bool, 4> m_bApplyOption = {false, true, false, false}; // x, y, z and world space; or r, g, b, a
        float m_fValueScale = 1;
        Color m_FromColor = Color::Clear(), m_ToColor = Color::Black();
        int m_nTag = 0, m_nSortGroup = 0;

        Vector4 m_OriginalValue, m_BeforeValue;
        bool m_playOver = false;
    };

    static void Describe(TypeBuilder<NcCurveAnimation>& type);

    int GetAnimationState() const override;
    void ResetAnimation() override;
    void UpdateAnimation(float fElapsedTime) override;

    float GetElapsedRate() const { return m_fElapsedRate; }
    float GetRepeatedRate() const { return m_fElapsedRate; }

    std::vector<NcInfoCurve> m_CurveInfoList;
    float m_fDelayTime = 0;    // the renderer is hidden meanwhile
    float m_fDurationTime = 0; // that the curves' times 0 to 1 span
    double m_fStartTime = 0;   // the engine's, at the last enable or reset

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void Initialise(NcInfoCurve& curve);
    void InitialiseMaterialColor(NcInfoCurve& curve);
    void InitialiseUv(NcInfoCurve& curve);
    void Apply(NcInfoCurve& curve, float value);
    void ApplyToPose(NcInfoCurve& curve, float value) const;
    void ShowRenderer(bool show) const;

    float m_fElapsedRate = 0;
    std::string m_ColorName;
    Ref<MeshFilter> m_MainMeshFilter;
    Ref<NcUvAnimation> m_NcUvAnimation;
    NcTransformTool m_NcTansform; // the local pose at creation
    bool m_bSavedOriginalValue = false;
};

} // namespace vandrel
