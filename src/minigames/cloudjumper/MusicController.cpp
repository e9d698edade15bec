/*
 * Starts or stops the music by the stored preference.
 */
#include "minigames/cloudjumper/MusicController.h"

#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/cloudjumper/GamePreference.h"
#include "minigames/common/KeepFirstInstance.h"

namespace vandrel::cloudjumper {

void MusicController::Describe(TypeBuilder<MusicController>& type)
{
    type.ByName().Method("CheckMusic", &MusicController::CheckMusic);
}

void MusicController::OnCreate()
{
    source = GetComponent<AudioSource>();
    KeepFirstInstance(*this);
}

void MusicController::CheckMusic() const
{
    // Any value but 1 counts as off. A source that already plays is left alone, as the check may
    // be repeated and should not restart the track.
    if (Prefs::GetInt(GamePreference::kMusicKey) != 1)
        source->Stop();
    else if (!source->IsPlaying())
        source->Play();
}

} // namespace vandrel::cloudjumper
