/*
 * Stores the difficulty as one flag for each choice.
 */
#include "minigames/cloudjumper/GamePreference.h"

#include "engine/platform/Prefs.h"

namespace vandrel::cloudjumper {

bool Difficulty::IsChosen() const
{
    return Prefs::GetInt(key) == 1;
}

const Difficulty* GamePreference::Chosen()
{
    // The array runs from easy to hard, so a search from its end finds the hardest.
    const auto found = std::find_if(kDifficulties.rbegin(), kDifficulties.rend(), std::mem_fn(&Difficulty::IsChosen));
    return found == kDifficulties.rend() ? nullptr : *found;
}

void GamePreference::Choose(const Difficulty& chosen)
{
    // Compares addresses: pass one of the constants, as a copy would clear all the flags.
    for (const Difficulty* difficulty : kDifficulties)
        Prefs::SetInt(difficulty->key, difficulty == &chosen);
}

void GamePreference::OnStart()
{
    if (std::ranges::all_of(kDifficulties, [](const Difficulty* one) { return Prefs::GetInt(one->key) == 0; }))
        Prefs::SetInt(kEasy.key, 1);
}

} // namespace vandrel::cloudjumper
