// What a skeleton in the world and one in the UI share: the data, the skin, and the state that plays it.
#pragma once

#include "engine/skeleton/SkeletonState.h"

namespace vandrel {

class SkeletonPlayer {
public:
    // For the Describe of a component that derives from this.
    template <class T>
    static void DescribePlayer(TypeBuilder<T>& type)
    {
        type.ForBoth()
            .Field("skeletonData", &SkeletonPlayer::skeletonData)
            .Field("timeScale", &SkeletonPlayer::timeScale)
            .Property("loop", &SkeletonPlayer::IsLooping, &SkeletonPlayer::SetLoop)
            .Property("skin", &SkeletonPlayer::Skin, &SkeletonPlayer::SetSkin)
            .Property("animationName", &SkeletonPlayer::AnimationName, &SkeletonPlayer::SetAnimationName);
        type.ForScripts()
            .Property("state", &SkeletonPlayer::State)
            .Method("Reinitialise", &SkeletonPlayer::Reinitialise);
    }

    // Made on first use, and again when the data has been replaced. Empty without data.
    Ref<SkeletonState> State();

    // A new state, playing `animationName` from its start.
    void Reinitialise();

    // What track 0 starts with. Setting these also changes what it plays now; the empty name plays nothing.
    const std::string& AnimationName() const { return animationName; }
    void SetAnimationName(const std::string& name);
    bool IsLooping() const { return loop; }
    void SetLoop(bool looping);

    const std::string& Skin() const { return skin; }
    void SetSkin(const std::string& name);

    Ref<SkeletonData> skeletonData;
    float timeScale = 1;

protected:
    void Advance();
    void AppendQuads(float scale, Color color, Geometry& mesh, std::vector<int>* boneOfQuad = nullptr);
    Ref<Texture> Sheet() const { return skeletonData ? skeletonData->Sheet() : nullptr; }

private:
    std::string animationName;
    std::string skin = SkeletonData::kDefaultSkin;
    bool loop = true;
    Ref<SkeletonState> state;
    SkeletonPose pose;
};

} // namespace vandrel
