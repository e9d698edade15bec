// The controller of the skill-editor scene: holds the editor state, and the play clock that scripts preview skills by.
#pragma once

#include "engine/scene/Component.h"
#include "skilleditor/mode/EditorSkillVo.h"

namespace vandrel {

class SkillEditorArt : public Component {
public:
    static void Describe(TypeBuilder<SkillEditorArt>& type);

    static Ref<SkillEditorArt> GetInstance();

    // The one on the scene object "Editor".
    static Ref<SkillEditorArt> FindInScene();

    // A running clock goes on unless `isReset`. A skill that is not in the list stops it at 0.
    void StartPlayTime(int curSKillId, bool isReset);

    // Stops at the end of the chain.
    void StopPlayTime();

    // The model id of the first role that lacks its model object, or 0.
    int CheckAllModelExist() const;

    // Kept for the scripts.
    int endSign = 0;
    float CurSkillTime = 0;
    bool IsCycle = false;
    bool isUseOriginSkill = false;

    int64_t playTime = 0;      // milliseconds into the chain
    int64_t TimeStartTime = 0; // the calendar's milliseconds at the last step; 0 while stopped
    Ref<EditorSkillVo> SkillVo;
    int curPlaySkillId = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnPause(bool paused) override;

    EditorSkillVo& State() const;

    static inline Ref<SkillEditorArt> instance;
    int64_t chainEnd = 0;
};

// Takes an object that only serves the laying-out of a scene off the screen when the scene runs.
class HideOnPlaying : public Component {
    void OnStart() override { GetSceneObject()->SetActive(false); }
};

} // namespace vandrel
