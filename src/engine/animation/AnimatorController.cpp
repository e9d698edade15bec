#include "engine/animation/AnimatorController.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

using Condition = AnimatorController::Condition;

bool ParseCondition(std::string_view text, void* value)
{
    using enum Condition::Test;
    constexpr std::pair<std::string_view, Condition::Test> kSigns[] = {
        {">", Greater}, {"<", Less}, {"==", Equal}, {"!=", NotEqual}};

    Condition& condition = *static_cast<Condition*>(value);
    for (const auto& [sign, test] : kSigns) {
        if (const size_t at = text.find(sign); at != std::string_view::npos) {
            const auto threshold = ParseNumber<float>(Trim(text.substr(at + sign.size())));
            condition = {std::string(Trim(text.substr(0, at))), test, threshold.value_or(0)};
            return threshold.has_value();
        }
    }
    const bool isNegated = text.starts_with('!');
    condition = {std::string(text.substr(isNegated)), isNegated ? Equal : NotEqual, 0};
    return true;
}

} // namespace

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type)
{
    type.ForFiles().Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
    type.ForScripts().Property("animationClips", &AnimatorController::Clips);

    using enum ParameterKind;
    TypeBuilder<Parameter>()
        .ForFiles()
        .Enum<ParameterKind>({{"Float", Float}, {"Int", Int}, {"Bool", Bool}, {"Trigger", Trigger}})
        .Field("name", &Parameter::name)
        .Field("kind", &Parameter::kind)
        .Field("initial", &Parameter::initial);
    TypeBuilder<Condition>().SpeltBy(ParseCondition);
    TypeBuilder<Transition>()
        .ForFiles()
        .Field("to", &Transition::to)
        .Field("when", &Transition::when)
        .Field("exitTime", &Transition::exitTime)
        .Field("duration", &Transition::duration);
    TypeBuilder<State>()
        .ForFiles()
        .Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("transitions", &State::transitions);
    TypeBuilder<Layer>()
        .ForFiles()
        .Field("name", &Layer::name)
        .Field("weight", &Layer::weight)
        .Field("states", &Layer::states)
        .Field("anyState", &Layer::anyState);
}

// FNV-1a
int AnimatorController::HashOf(std::string_view stateName)
{
    uint32_t hash = 2166136261u;
    for (const unsigned char byte : stateName)
        hash = (hash ^ byte) * 16777619u;
    return static_cast<int>(hash);
}

void AnimatorController::Check() const
{
    for (const Layer& layer : layers) {
        if (layer.states.empty())
            throw Error("the layer \"{}\" has no state", layer.name);
        Check(layer, layer.anyState);
        for (const State& state : layer.states)
            Check(layer, state.transitions);
    }
}

void AnimatorController::Check(const Layer& layer, const std::vector<Transition>& transitions) const
{
    for (const Transition& transition : transitions) {
        if (!layer.FindState(HashOf(transition.to)))
            throw Error("a transition leads to \"{}\", which is no state of its layer", transition.to);
        for (const Condition& condition : transition.when)
            if (!FindParameter(condition.parameter))
                throw Error("a transition to \"{}\" tests the unknown parameter \"{}\"", transition.to,
                            condition.parameter);
    }
}

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const
{
    std::vector<Ref<AnimationClip>> clips;
    for (const Layer& layer : layers)
        for (const State& state : layer.states)
            if (state.clip)
                clips.push_back(state.clip);
    return clips;
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const
{
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? std::nullopt : std::optional<size_t>(found - parameters.begin());
}

bool AnimatorController::Condition::HoldsFor(double value) const
{
    switch (test) {
    case Test::Greater: return value > threshold;
    case Test::Less: return value < threshold;
    case Test::Equal: return value == threshold;
    case Test::NotEqual: return value != threshold;
    }
    return false;
}

float AnimatorController::State::Length() const
{
    const float length = clip ? clip->Length() : 0;
    return length > 0 ? length : 1;
}

const AnimatorController::State* AnimatorController::Layer::FindState(int nameHash) const
{
    const auto found = std::ranges::find(states, nameHash, [](const State& state) { return HashOf(state.name); });
    return found == states.end() ? nullptr : &*found;
}

} // namespace vandrel
