/*
 * Turns the selection of an index into exit and enter calls on gears. The base class does the
 * switching and asks its subclass for a fresh list of states each time, so the subclasses only
 * translate their own lists into that form.
 */
#include "presentation/ui/views/StateControllers.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void StateController::Describe(TypeBuilder<StateController>& type)
{
    type.NotGlobal().ForBoth().Field("defaultIndex", &StateController::defaultIndex);
    type.ForScripts()
        .Property("SelectedIndex", &StateController::SelectedIndex, &StateController::SetSelectedIndex)
        .Property("BoolIndex", &StateController::BoolIndex, &StateController::SetBoolIndex)
        .Method("GetAllIndexes", &StateController::GetAllIndexes)
        .Method("OnDefaultSelectedIndexChanged", &StateController::OnDefaultSelectedIndexChanged);
}

void StateController::SetSelectedIndex(int value)
{
    // Set even when the index stays the same, so that choosing no state before creation also keeps
    // the default from being applied.
    _hasSet = true;
    if (value == _selectedIndex)
        return;
    const std::vector<State> states = States();
    // With two states, 7 becomes -1: every state leaves and none enters.
    const int index = _selectedIndex = value >= 0 && value < std::ssize(states) ? value : kNone;

    // A script that a gear sets off may select another state, and has then done the rest.
    const auto run = [&](const State& state, void (IGearBase::*step)()) {
        // The index is checked before each gear, so an outer run stops as soon as a nested
        // selection has changed it.
        for (const Ref<IGearBase>& gear : state.gears) {
            if (gear && _selectedIndex == index)
                std::invoke(step, *gear);
        }
    };
    // Going from 0 to 2 among three states, 0 and 1 leave and then 2 enters. Where every state
    // leaves, 2 does so too, and its objects go off and on again.
    for (int i = 0; i < std::ssize(states); ++i) {
        if (i != index || LeavesEveryState())
            run(states[i], &IGearBase::OnStateExit);
    }
    if (index != kNone)
        run(states[index], &IGearBase::OnStateEnter);
}

std::vector<std::string> StateController::GetAllIndexes() const
{
    // This entry comes first, so a choice's position is its index plus one. A state noted "Open"
    // at index 0 reads "0: Open", and one without a note reads "0".
    std::vector<std::string> choices = {"-1: None"};
    for (int index = 0; const State& state : States()) {
        choices.push_back(state.note.empty() ? std::to_string(index) : fmt::format("{0}: {1}", index, state.note));
        ++index;
    }
    return choices;
}

void StateController::OnCreate()
{
    // A selection made before creation wins over the default.
    if (!_hasSet)
        SetSelectedIndex(defaultIndex);
}

void GearContainer::Describe(TypeBuilder<GearContainer>& type)
{
    type.ForBoth().New<>().Field("note", &GearContainer::note).Field("gearConfigs", &GearContainer::gearConfigs);
}

void UIController::Describe(TypeBuilder<UIController>& type)
{
    type.ForBoth().Field("gearContainers", &UIController::gearContainers);
}

std::vector<StateController::State> UIController::States() const
{
    std::vector<State> states;
    // An empty entry still yields a state, without gears, so that the later states keep their
    // indices.
    for (const Ref<GearContainer>& container : gearContainers)
        states.push_back(container ? State{container->note, container->gearConfigs} : State{});
    return states;
}

void ActiveController::Describe(TypeBuilder<ActiveController>& type)
{
    type.ForBoth().Field("activeGearConfigs", &ActiveController::activeGearConfigs);
}

std::vector<StateController::State> ActiveController::States() const
{
    std::vector<State> states;
    // Each gear becomes a state of its own, with its note as the label; an empty entry holds its
    // place here as well.
    for (const Ref<ActiveGear>& gear : activeGearConfigs)
        states.push_back(gear ? State{gear->note, {gear}} : State{});
    return states;
}

} // namespace vandrel
