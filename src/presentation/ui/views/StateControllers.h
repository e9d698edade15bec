// Components that switch a view between numbered states. The other states' gears leave before the new state's enter.
#pragma once

#include "presentation/ui/views/Gears.h"

namespace vandrel {

class StateController : public Component {
public:
    static constexpr int kNone = -1;

    static void Describe(TypeBuilder<StateController>& type);

    // An index that names no state selects none.
    int SelectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int value);

    // State 1 or state 0.
    bool BoolIndex() const { return _selectedIndex == 1; }
    void SetBoolIndex(bool value) { SetSelectedIndex(value ? 1 : 0); }

    // For an editor: the choices for the default, and what to call when it has changed.
    std::vector<std::string> GetAllIndexes() const;
    void OnDefaultSelectedIndexChanged() { SetSelectedIndex(defaultIndex); }

    // Selected at creation, unless a state was set before.
    int defaultIndex = kNone;

protected:
    struct State {
        std::string note;
        std::vector<Ref<IGearBase>> gears;
    };

    // A copy, since a gear may run a script that edits the lists.
    virtual std::vector<State> States() const = 0;

    // Whether the new state's gears, too, leave before they enter.
    virtual bool LeavesEveryState() const { return false; }

private:
    void OnCreate() override;

    bool _hasSet = false;
    int _selectedIndex = kNone;
};

// One state of a UIController.
struct GearContainer : RefCounted {
    static void Describe(TypeBuilder<GearContainer>& type);

    std::string note;
    std::vector<Ref<IGearBase>> gearConfigs;
};

class UIController : public StateController {
public:
    static void Describe(TypeBuilder<UIController>& type);

    std::vector<Ref<GearContainer>> gearContainers{MakeRef<GearContainer>(), MakeRef<GearContainer>()};

private:
    std::vector<State> States() const override;
};

// The reduced form, which only shows and hides objects.
class ActiveController : public StateController {
public:
    static void Describe(TypeBuilder<ActiveController>& type);

    std::vector<Ref<ActiveGear>> activeGearConfigs{MakeRef<ActiveGear>(), MakeRef<ActiveGear>()};

private:
    std::vector<State> States() const override;
    bool LeavesEveryState() const override { return true; }
};

} // namespace vandrel
