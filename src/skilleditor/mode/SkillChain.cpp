/*
 * Adds up how long a chain of skills lasts, and describes that chain for the asset type.
 */
#include "skilleditor/mode/SkillChain.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

int64_t SkillChain::GetMaxEndActionTime() const
{
    if (AeSkillDataList.empty())
        return 0;
    float end = 0;
    // The empty check above keeps size() - 1 from wrapping. Delays of 500 and 700 before a last
    // end of 900 give 2100.
    for (const Ref<AESkillData>& skill : std::span(AeSkillDataList).first(AeSkillDataList.size() - 1))
        end += skill->GetNextSkillDelayTime();
    const AESkillData& last = *AeSkillDataList.back();
    const bool returns = last.returnOrder && !last.returnOrder->IsHide;
    return ToInt64(end + (returns ? EndOf(last.returnOrder) : EndOf(last.endActionOrder)));
}

void NewSkillTimeline::SkillDataAsset::Describe(TypeBuilder<SkillDataAsset>& type)
{
    DescribeChain(type.ForScripts().New<>());
}

} // namespace vandrel
