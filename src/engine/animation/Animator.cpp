#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

void AnimatorStateInfo::Describe(TypeBuilder<AnimatorStateInfo>& type)
{
    type.NotGlobal()
        .ForScripts()
        .Field("nameHash", &AnimatorStateInfo::nameHash)
        .Field("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .Field("length", &AnimatorStateInfo::length)
        .Method("IsName", &AnimatorStateInfo::IsName);
}

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.ForBoth()
        .Property("controller", &Animator::Controller, &Animator::SetController)
        .Field("speed", &Animator::speed);
    type.ForScripts()
        .Function("HashOf", &HashOf)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("GetFloat", &Animator::GetFloat)
        .Method("GetInteger", &Animator::GetInteger)
        .Method("GetBool", &Animator::GetBool)
        .Method("HasState", &Animator::HasState)
        .Method("CurrentState", &Animator::CurrentState, 0)
        .Method("IsInTransition", &Animator::IsInTransition, 0)
        .Method("Play", &Animator::Play, 0, 0.f)
        .Method("CrossFade", &Animator::CrossFade, 0, 0.f)
        .Method("SetLayerWeight", &Animator::SetLayerWeight);
}

void Animator::SetController(Ref<AnimatorController> newController)
{
    if (newController)
        newController->Check();
    controller = std::move(newController);
    Restart();
}

AnimatorStateInfo Animator::CurrentState(int layer) const
{
    if (!HasLayer(layer))
        return {};
    const Playing& current = layers[layer].current;
    const float length = current.state->Length();
    return {HashOf(current.state->name), static_cast<float>(current.head.time / length), length};
}

bool Animator::IsInTransition(int layer) const
{
    return HasLayer(layer) && layers[layer].next.state;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    CrossFade(state, 0, layer, normalizedTime);
}

void Animator::PlayByHash(int nameHash, int layer, float normalizedTime)
{
    if (const State* state = FindState(layer, nameHash))
        Enter(layers[layer], *state, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime)
{
    if (const State* found = FindState(layer, HashOf(state)))
        Enter(layers[layer], *found, seconds, normalizedTime);
    else
        Log::Warning("the animator of {} has no state \"{}\" in layer {}", Name(), state, layer);
}

void Animator::SetLayerWeight(int layer, float weight)
{
    layers[CheckIndex(layer, layers.size())].weight = Clamp01(weight);
}

void Animator::OnDisable()
{
    ClipPlayer::OnDisable();
    if (!GetSceneObject()->IsActiveInHierarchy())
        Restart();
}

void Animator::Advance(float seconds)
{
    if (!controller)
        return;
    for (size_t i = 0; i < layers.size(); ++i) {
        TakeTransition(layers[i], controller->Layers()[i]);
        AdvanceLayer(layers[i], seconds * speed);
    }
    pose.Write(/* restoresIdle = */ true);
}

void Animator::Restart()
{
    layers.clear();
    parameters.clear();
    if (!controller)
        return;
    for (const AnimatorController::Layer& definition : controller->Layers()) {
        LayerProgress& layer = layers.emplace_back();
        layer.current.state = &definition.states.front();
        layer.weight = Clamp01(definition.weight);
    }
    for (const AnimatorController::Parameter& parameter : controller->Parameters())
        parameters.push_back(parameter.initial);
}

bool Animator::HasLayer(int layer) const
{
    return controller && layer >= 0 && layer < std::ssize(layers);
}

const Animator::State* Animator::FindState(int layer, int nameHash) const
{
    return HasLayer(layer) ? controller->Layers()[layer].FindState(nameHash) : nullptr;
}

void Animator::SetParameter(std::string_view name, double value)
{
    if (const auto index = RequireParameter(name))
        parameters[*index] = value;
}

double Animator::GetParameter(std::string_view name) const
{
    const auto index = RequireParameter(name);
    return index ? parameters[*index] : 0;
}

std::optional<size_t> Animator::RequireParameter(std::string_view name) const
{
    const auto index = controller ? controller->FindParameter(name) : std::nullopt;
    if (!index)
        Log::Warning("the animator of {} has no parameter \"{}\"", Name(), name);
    return index;
}

void Animator::Enter(LayerProgress& layer, const State& state, float fadeSeconds, float normalizedTime)
{
    const double time = std::isfinite(normalizedTime) ? double{normalizedTime} * state.Length() : 0;
    const Playing entered{&state, {time, true}};
    if (!(fadeSeconds > 0)) {
        layer.current = entered;
        layer.next = {};
        return;
    }

    // A fade that is interrupted goes on from whichever of its two states shows more.
    if (layer.next.state && layer.fadeTime > layer.fadeDuration / 2)
        layer.current = layer.next;
    layer.next = entered;
    layer.fadeTime = 0;
    layer.fadeDuration = fadeSeconds;
}

// Only a transition from any state interrupts a cross-fade. It re-enters the state that is playing only for a trigger,
// as a flag would do so in every frame.
void Animator::TakeTransition(LayerProgress& layer, const AnimatorController::Layer& definition)
{
    const auto take = [&](const Transition& transition) {
        UseUpTriggers(transition);
        Enter(layer, *definition.FindState(HashOf(transition.to)), transition.duration, 0);
    };
    const auto isTrigger = std::bind_front(&Animator::TestsTrigger, this);

    const Playing& newest = layer.next.state ? layer.next : layer.current;
    for (const Transition& transition : definition.anyState) {
        if (!IsDue(transition, newest))
            continue;
        if (transition.to != newest.state->name || std::ranges::any_of(transition.when, isTrigger))
            return take(transition);
        return; // it holds the layer in this state
    }
    if (layer.next.state)
        return;
    for (const Transition& transition : layer.current.state->transitions)
        if (IsDue(transition, layer.current))
            return take(transition);
}

bool Animator::IsDue(const Transition& transition, const Playing& from) const
{
    const float exitTime = transition.exitTime.value_or(transition.when.empty() ? 1 : 0);
    if (exitTime > 0 && from.head.time < exitTime * from.state->Length())
        return false;
    return std::ranges::all_of(transition.when, [&](const AnimatorController::Condition& condition) {
        return condition.HoldsFor(GetParameter(condition.parameter));
    });
}

bool Animator::TestsTrigger(const AnimatorController::Condition& condition) const
{
    const size_t index = *controller->FindParameter(condition.parameter);
    return controller->Parameters()[index].kind == AnimatorController::ParameterKind::Trigger;
}

void Animator::UseUpTriggers(const Transition& transition)
{
    for (const AnimatorController::Condition& condition : transition.when)
        if (TestsTrigger(condition))
            ResetTrigger(condition.parameter);
}

void Animator::AdvanceLayer(LayerProgress& layer, float seconds)
{
    if (layer.next.state) {
        layer.fadeTime += std::abs(seconds);
        if (!(layer.fadeTime < layer.fadeDuration))
            layer.current = std::exchange(layer.next, {});
    }
    const float share = layer.next.state ? layer.fadeTime / layer.fadeDuration : 0;
    AdvanceState(layer.current, seconds, 1 - share);
    if (layer.next.state)
        AdvanceState(layer.next, seconds, share);
    pose.EndLayer(layer.weight);
}

void Animator::AdvanceState(Playing& playing, float seconds, float weight)
{
    const State& state = *playing.state;
    Run(state.clip, playing.head, seconds * state.speed, state.clip ? state.clip->wrapMode : WrapMode::Once, weight);
}

} // namespace vandrel
