// Plays the state machine of an AnimatorController. Deactivating its object resets the states and the parameters;
// disabling the component only holds it still.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"

namespace vandrel {

struct AnimatorStateInfo {
    static void Describe(TypeBuilder<AnimatorStateInfo>& type);

    bool IsName(std::string_view name) const { return nameHash == AnimatorController::HashOf(name); }

    int nameHash = 0;
    float normalizedTime = 0; // goes on past 1
    float length = 0;
};

class Animator : public ClipPlayer {
public:
    static void Describe(TypeBuilder<Animator>& type);
    static int HashOf(std::string_view stateName) { return AnimatorController::HashOf(stateName); }

    const Ref<AnimatorController>& Controller() const { return controller; }
    void SetController(Ref<AnimatorController> newController);

    // An unknown parameter is warned of, and reads as 0. A trigger stays set until a transition uses it.
    void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
    void SetInteger(std::string_view name, int value) { SetParameter(name, value); }
    void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
    void SetTrigger(std::string_view name) { SetParameter(name, 1); }
    void ResetTrigger(std::string_view name) { SetParameter(name, 0); }
    float GetFloat(std::string_view name) const { return static_cast<float>(GetParameter(name)); }
    int GetInteger(std::string_view name) const { return ToInt(GetParameter(name)); }
    bool GetBool(std::string_view name) const { return GetParameter(name) != 0; }

    bool HasState(int layer, int nameHash) const { return FindState(layer, nameHash) != nullptr; }

    // During a cross-fade this is still the state that is being left. All zero for a layer that does not exist.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // An unknown state is warned of. The new pose shows from the next step.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void PlayByHash(int nameHash, int layer = 0, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0);

    void SetLayerWeight(int layer, float weight);

    float speed = 1;

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct Playing {
        const State* state = nullptr;
        Playhead head;
    };

    struct LayerProgress {
        Playing current, next;
        float fadeTime = 0, fadeDuration = 0;
        float weight = 1;
    };

    void OnDisable() override;
    void Advance(float seconds) override;
    void Restart();

    bool HasLayer(int layer) const;
    const State* FindState(int layer, int nameHash) const;
    void SetParameter(std::string_view name, double value);
    double GetParameter(std::string_view name) const;
    std::optional<size_t> RequireParameter(std::string_view name) const;

    static void Enter(LayerProgress& layer, const State& state, float fadeSeconds, float normalizedTime);
    void TakeTransition(LayerProgress& layer, const AnimatorController::Layer& definition);
    bool IsDue(const Transition& transition, const Playing& from) const;
    bool TestsTrigger(const AnimatorController::Condition& condition) const;
    void UseUpTriggers(const Transition& transition);
    void AdvanceLayer(LayerProgress& layer, float seconds);
    void AdvanceState(Playing& playing, float seconds, float weight);

    Ref<AnimatorController> controller;
    std::vector<LayerProgress> layers; // these two run parallel to the controller's lists
    std::vector<double> parameters;
};

} // namespace vandrel
