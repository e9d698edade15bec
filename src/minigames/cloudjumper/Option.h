// The screen on which the player chooses the difficulty.
#pragma once

#include "minigames/cloudjumper/GamePreference.h"

namespace vandrel::cloudjumper {

// Each setter passes its constant to `Choose`, which stores it and refreshes the signs. The
// constants go by reference all the way, because `GamePreference::Choose` tells them apart by
// address.
class Option : public Component {
public:
    static void Describe(TypeBuilder<Option>& type);

    void SetEasy() const { Choose(GamePreference::kEasy); }
    void SetMedium() const { Choose(GamePreference::kMedium); }
    void SetHard() const { Choose(GamePreference::kHard); }
    void Init() const;
    void Back() const;

private:
    void OnStart() override { Init(); }

    void Choose(const Difficulty& difficulty) const;

    Ref<SceneObject> easySign, mediumSign, hardSign;
};

} // namespace vandrel::cloudjumper
