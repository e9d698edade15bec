// The level chooser. Finishing a level opens the next.
#pragma once

#include "engine/ui/Image.h"

namespace vandrel::platformer {

class SelectSceneButtonScript : public Component {
public:
    static constexpr int TOTAL_LEVELS = 9;

    static void Describe(TypeBuilder<SelectSceneButtonScript>& type);

    // Does nothing for a level that is still locked.
    void LoadLevel(int levelNumber);
    void GoToLevel1();
    void GoToMainMenu();

private:
    template <int Number>
    void GoToLevel()
    {
        LoadLevel(Number);
    }

    void OnCreate() override;
    bool IsOpen(int levelNumber) const { return levelNumber <= clearLevel + 1LL; }

    Ref<Sprite> buttonSprite; // of an open level
    std::array<Ref<Image>, TOTAL_LEVELS> levelButtons;
    int clearLevel = 0;
};

} // namespace vandrel::platformer
