/*
 * Prints small records as JSON text and describes the fields of each record type. The base class
 * does the printing from the type description of the actual object, so a derived record only has
 * to describe its fields to be printed.
 */
#include "skilleditor/records/Fragments.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/records/Fields.h"

namespace vandrel {

void IObject2String::Describe(TypeBuilder<IObject2String>& type)
{
    type.NotGlobal().ForScripts().Method("Cover2String", &IObject2String::Cover2String);
}

std::string IObject2String::Cover2String() const
{
    std::vector<std::string> members;
    // GetType() yields the derived type, which is how the base reaches fields it does not know.
    for (const Member* member : GetType().StoredMembers())
        members.push_back(fmt::format("\"{}\":{}", member->name, GetField(*this, member->name).ToString()));
    // Doubled braces are how fmt writes a literal one. A BigEffect with 1, 20 and 300 gives
    // {"sex":1,"effect_id":20,"duration":300}.
    return fmt::format("{{{}}}", Join(members, ","));
}

void ActionFrame::Describe(TypeBuilder<ActionFrame>& type)
{
    type.ForBoth()
        .New<>()
        .Field("start", &ActionFrame::start)
        .Field("delay", &ActionFrame::delay)
        .Field("times", &ActionFrame::times);
}

void BackArg::Describe(TypeBuilder<BackArg>& type)
{
    // hit_action is a text but prints without quotes, so its default "1" appears as the number 1.
    type.ForBoth()
        .New<>()
        .Field("hit_action", &BackArg::hit_action)
        .Field("delay", &BackArg::delay)
        .Field("distance", &BackArg::distance)
        .Field("backTime", &BackArg::backTime)
        .Field("stayTime", &BackArg::stayTime)
        .Field("returnTime", &BackArg::returnTime)
        .Field("isResult", &BackArg::isResult);
}

void BigEffect::Describe(TypeBuilder<BigEffect>& type)
{
    type.ForBoth()
        .New<>()
        .Field("sex", &BigEffect::sex)
        .Field("effect_id", &BigEffect::effect_id)
        .Field("duration", &BigEffect::duration);
}

void CustomPosition::Describe(TypeBuilder<CustomPosition>& type)
{
    // Described for files only and without New<>(), unlike the other records here.
    type.ForFiles().Field("x", &CustomPosition::x).Field("y", &CustomPosition::y).Field("z", &CustomPosition::z);
}

void ShockData::Describe(TypeBuilder<ShockData>& type)
{
    // The strings become the keys of the printed text, so changing one changes what its readers
    // must look for.
    type.ForBoth()
        .New<>()
        .Field("shock_delay", &ShockData::shock_delay)
        .Field("shock_time", &ShockData::shock_time)
        .Field("shock_range_x", &ShockData::shock_range_x)
        .Field("shock_range_y", &ShockData::shock_range_y)
        .Field("shock_range_z", &ShockData::shock_range_z)
        .Field("shock_rate", &ShockData::shock_rate);
}

void TnterpretationsSlowDown::Describe(TypeBuilder<TnterpretationsSlowDown>& type)
{
    // All three are whole numbers, so scale_rate cannot hold a fraction as ActionFrame::times can.
    type.ForBoth()
        .New<>()
        .Field("scale_delay", &TnterpretationsSlowDown::scale_delay)
        .Field("scale_time", &TnterpretationsSlowDown::scale_time)
        .Field("scale_rate", &TnterpretationsSlowDown::scale_rate);
}

} // namespace vandrel
