/*
 * Stores the chosen difficulty and marks it with a sign. The signs are always set from what is
 * stored, both at the start and after a choice.
 */
#include "minigames/cloudjumper/Option.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "minigames/cloudjumper/Names.h"

namespace vandrel::cloudjumper {

void Option::Describe(TypeBuilder<Option>& type)
{
    type.ForFiles()
        .Field("easySign", &Option::easySign)
        .Field("mediumSign", &Option::mediumSign)
        .Field("hardSign", &Option::hardSign);
    type.ByName()
        .Method("SetEasy", &Option::SetEasy)
        .Method("SetMedium", &Option::SetMedium)
        .Method("SetHard", &Option::SetHard)
        .Method("Init", &Option::Init)
        .Method("Back", &Option::Back);
}

void Option::Choose(const Difficulty& difficulty) const
{
    // Must come before `Init`, which reads the choice back.
    GamePreference::Choose(difficulty);
    Init();
}

void Option::Init() const
{
    const Difficulty* const chosen = GamePreference::Chosen();
    // `Chosen` returns the address of a constant or null, so at most one sign shows, and none if
    // nothing is chosen.
    easySign->SetActive(chosen == &GamePreference::kEasy);
    mediumSign->SetActive(chosen == &GamePreference::kMedium);
    hardSign->SetActive(chosen == &GamePreference::kHard);
}

void Option::Back() const
{
    Scenes::Load(kMenuScene);
}

} // namespace vandrel::cloudjumper
