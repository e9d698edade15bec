/*
 * Shows the stored bests of the chosen difficulty, under the same keys that `GameManager` raises
 * when a game ends.
 */
#include "minigames/cloudjumper/HighScore.h"

#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "minigames/cloudjumper/GamePreference.h"
#include "minigames/cloudjumper/Names.h"

namespace vandrel::cloudjumper {

void HighScore::Describe(TypeBuilder<HighScore>& type)
{
    type.ForFiles().Field("score", &HighScore::score).Field("coin", &HighScore::coin);
    // `Init` is reachable by name as well, and reads everything anew, so it can be called again to
    // refresh the labels.
    type.ByName().Method("Init", &HighScore::Init).Method("Back", &HighScore::Back);
}

void HighScore::Init() const
{
    const Difficulty* const chosen = GamePreference::Chosen();
    // With no difficulty chosen there is no key to read, and both labels show 0.
    score->SetText(std::to_string(chosen ? Prefs::GetInt(chosen->highScoreKey) : 0));
    coin->SetText(std::to_string(chosen ? Prefs::GetInt(chosen->coinKey) : 0));
    Log::Info("easy, medium : {} m {} h {}", Prefs::GetInt(GamePreference::kEasy.key),
              Prefs::GetInt(GamePreference::kMedium.key), Prefs::GetInt(GamePreference::kHard.key));
}

void HighScore::Back() const
{
    Scenes::Load(kMenuScene);
}

} // namespace vandrel::cloudjumper
