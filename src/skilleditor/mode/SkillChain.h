// Skills that are played one after the other.
#pragma once

#include "skilleditor/timeline/AESkillData.h"

namespace vandrel {

// What the editor state and the skill asset both hold.
struct SkillChain {
    // For the Describe of a class that derives from this one.
    template <class T>
    static void DescribeChain(TypeBuilder<T>& type)
    {
        type.ForBoth()
            .Field("AeSkillDataList", &SkillChain::AeSkillDataList)
            .Field("_playSpeed", &SkillChain::_playSpeed)
            .Method("GetMaxEndActionTime", &SkillChain::GetMaxEndActionTime);
        type.ForFiles().Field("selectSkillIndex", &SkillChain::selectSkillIndex);
    }

    // The end of the chain in milliseconds. Each skill starts when the one before has recovered.
    int64_t GetMaxEndActionTime() const;

    std::vector<Ref<AESkillData>> AeSkillDataList;
    int selectSkillIndex = -1;
    float _playSpeed = 1;
};

namespace NewSkillTimeline {

struct SkillDataAsset : Object, SkillChain {
    static void Describe(TypeBuilder<SkillDataAsset>& type);
};

} // namespace NewSkillTimeline

} // namespace vandrel
