/*
 * On start it loads the mixer, routes the object's audio source into the first "Master" group and
 * applies the stored speed. Later calls of SetSpeed, which scripts can make too, send new values
 * to the same mixer.
 */
#include "presentation/ui/media/PitchShifter.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

constexpr float kSnapshotSeconds = 0.1f;

} // namespace

void PitchShifter::Describe(TypeBuilder<PitchShifter>& type)
{
    type.ForFiles().Field("speed", &PitchShifter::speed);
    type.ForScripts().Method("SetSpeed", &PitchShifter::SetSpeed);
}

void PitchShifter::OnStart()
{
    source = GetComponent<AudioSource>();
    mixer = Resources::Load<AudioMixer>("MasterMixer");
    mixer->TransitionTo("Snapshot", kSnapshotSeconds);
    if (const auto groups = mixer->FindGroups("Master"); source && !groups.empty())
        source->output = groups.front();
    SetSpeed(speed);
}

void PitchShifter::SetSpeed(float newSpeed)
{
    // Stored before the check, so a speed set before OnStart has loaded the mixer is applied
    // there.
    speed = newSpeed;
    if (!mixer || speed == 0)
        return;
    // The reciprocal undoes the change of speed: at speed 2 the parameter is 0.5.
    mixer->SetParameter("pitchShift", 1 / speed);
    if (source && source->output)
        source->output->Mixer()->SetParameter("pitchShifter", speed);
}

} // namespace vandrel
