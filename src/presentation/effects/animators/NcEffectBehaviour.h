// The base of the effect scripts: the hooks by which an effect is replayed, and the root that instances share.
#pragma once

#include "engine/scene/SceneObject.h"
#include "presentation/effects/tools/NcTimerTool.h"

namespace vandrel {

class NcEffectBehaviour : public Component {
public:
    static double GetEngineTime() { return NcTimerTool::GetEngineTime(); }
    static float GetEngineDeltaTime() { return NcTimerTool::GetEngineDeltaTime(); }

    // Found or made when it is first asked for; empty once the application is quitting.
    static Ref<SceneObject> GetRootInstanceEffect();
    static bool IsSafe() { return !m_bShuttingDown; }

    static bool IsActive(const SceneObject& obj) { return obj.IsActiveSelf(); }
    static void SetActive(SceneObject& obj, bool b) { obj.SetActive(b); }
    static void SetActiveRecursively(SceneObject& obj, bool b);
    static void HideNcDelayActive(SceneObject& obj) { SetActiveRecursively(obj, false); }
    static void RemoveAllChildObject(SceneObject& parent, bool immediately);

    // 1 while it plays, 0 when it is over, and -1 when it does not say.
    virtual int GetAnimationState() const { return -1; }

    virtual void UpdateComponent(float /*fElapsedTime*/) {}
    virtual void OnUpdateEffectSpeed(float /*rate*/, bool /*isRunning*/) {}
    virtual void OnSetActiveRecursively(bool /*active*/) {}
    virtual void OnUpdateToolData() {}
    virtual void OnSetReplayState() { m_bReplayState = true; }
    virtual void OnResetReplayStage(bool /*bClearOldParticle*/) {}

    bool m_bReplayState = false;

private:
    void OnDisable() override { OnResetReplayStage(false); }
    void OnQuit() override { m_bShuttingDown = true; }

    static inline bool m_bShuttingDown = false;
    static inline Ref<SceneObject> m_RootInstance;
};

} // namespace vandrel
