// The asset that an Animator follows: parameters, and layers of states with the transitions between them.
#pragma once

#include "engine/animation/AnimationClip.h"

namespace vandrel {

class AnimatorController : public Object {
public:
    enum class ParameterKind { Float, Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Float;
        float initial = 0;
    };

    // Files spell it "Run > 0.1", "Jump" or "!Jump".
    struct Condition {
        enum class Test { Greater, Less, Equal, NotEqual };

        bool HoldsFor(double value) const;

        std::string parameter;
        Test test = Test::NotEqual;
        float threshold = 0;
    };

    struct Transition {
        std::string to;
        std::vector<Condition> when;
        std::optional<float> exitTime; // in lengths of the state's clip; 1 when there is no condition either
        float duration = 0;            // of the cross-fade, in seconds
    };

    struct State {
        // A state without a clip counts as one second long.
        float Length() const;

        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        std::vector<Transition> transitions;
    };

    // It begins in its first state.
    struct Layer {
        const State* FindState(int nameHash) const;

        std::string name;
        float weight = 1;
        std::vector<State> states;
        std::vector<Transition> anyState;
    };

    static void Describe(TypeBuilder<AnimatorController>& type);
    static int HashOf(std::string_view stateName);

    // Throws for a transition that names an unknown state or parameter.
    void Check() const;

    // The clip of every state that has one, in the order of the file.
    std::vector<Ref<AnimationClip>> Clips() const;

    const std::vector<Layer>& Layers() const { return layers; }
    const std::vector<Parameter>& Parameters() const { return parameters; }
    std::optional<size_t> FindParameter(std::string_view name) const;

private:
    void Check(const Layer& layer, const std::vector<Transition>& transitions) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

} // namespace vandrel
