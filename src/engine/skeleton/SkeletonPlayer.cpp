/*
 * Keeps the settings of a skeleton component in step with the state that plays them. The state is
 * made lazily by State(), which both Advance() and AppendQuads() go through, so replaced data is
 * noticed at the next use. Setters store their value for the next state and, where it concerns
 * playing, also change the present one. Drawing takes the pose from the state and then turns it
 * into quads.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/base/Time.h"

namespace vandrel {

Ref<SkeletonState> SkeletonPlayer::State()
{
    if (!skeletonData)
        return nullptr;
    // `skeletonData` is a public field without a setter, so a replacement shows only by this
    // comparison.
    if (!state || state->Data() != skeletonData)
        Reinitialise();
    return state;
}

void SkeletonPlayer::Reinitialise()
{
    state = skeletonData ? MakeRef<SkeletonState>(skeletonData) : nullptr;
    if (state && !animationName.empty())
        state->SetAnimation(0, animationName, loop);
}

void SkeletonPlayer::SetAnimationName(const std::string& name)
{
    // Called just for its error, before anything is changed. Without data the name is stored
    // unchecked.
    if (skeletonData && !name.empty())
        skeletonData->FindAnimation(name);
    animationName = name;
    // Without a state there is nothing to change, as Reinitialise() will start the stored name. If
    // State() has to make a new one here, it already plays `name`, and the test below leaves it
    // alone.
    if (!state || !State())
        return;
    const Ref<TrackEntry> playing = state->Current(0);
    if (name.empty())
        state->SetEmptyAnimation(0, 0);
    else if (!playing || playing->animationName != name)
        state->SetAnimation(0, name, loop);
}

void SkeletonPlayer::SetLoop(bool looping)
{
    loop = looping;
    if (const Ref<TrackEntry> playing = state ? state->Current(0) : nullptr)
        playing->loop = looping;
}

void SkeletonPlayer::SetSkin(const std::string& name)
{
    // The default skin may be absent from the data, so its name is accepted without a lookup.
    if (skeletonData && name != SkeletonData::kDefaultSkin)
        skeletonData->FindSkin(name);
    skin = name;
}

void SkeletonPlayer::Advance()
{
    if (const Ref<SkeletonState> playing = State())
        playing->Advance(Time::Delta() * timeScale);
}

void SkeletonPlayer::AppendQuads(float scale, Color color, Geometry& mesh, std::vector<int>* boneOfQuad)
{
    if (const Ref<SkeletonState> playing = State()) {
        playing->Pose(pose);
        pose.AppendQuads(*skeletonData, skin, scale, color, mesh, boneOfQuad);
    }
}

} // namespace vandrel
