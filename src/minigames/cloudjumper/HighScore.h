// The screen with the best score and the most coins of the chosen difficulty.
#pragma once

#include "engine/ui/Text.h"

namespace vandrel::cloudjumper {

class HighScore : public Component {
public:
    static void Describe(TypeBuilder<HighScore>& type);

    void Init() const;
    void Back() const;

private:
    void OnStart() override { Init(); }

    Ref<Text> score, coin;
};

} // namespace vandrel::cloudjumper
