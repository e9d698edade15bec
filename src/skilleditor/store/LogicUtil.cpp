/*
 * Searches names by regular expression, places numbered slots in a slanted grid and strips model
 * names. GetIndexRow and GetIndexCol both renumber the slot through GetCoverNum, then add the
 * whole rows before it, which makes the slant. No state is kept between calls.
 */
#include "skilleditor/store/LogicUtil.h"

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <re2/re2.h>

namespace vandrel {

namespace {

float ShareOfColumns(int index, int rcNum)
{
    if (rcNum <= 0)
        throw Error("a grid needs at least one column, not {}", rcNum);
    return static_cast<float>(index) / static_cast<float>(rcNum);
}

// How many whole rows lie before a slot, which counts from 1.
double RowsBefore(int index, int rcNum)
{
    // ShareOfColumns throws on a column count below 1 before the remainder below can divide by
    // zero. With 5 columns, slot 5 still has 0 rows before it and slot 6 has 1.
    const float rows = std::floor(ShareOfColumns(index, rcNum));
    return index % rcNum == 0 ? rows - 1 : rows;
}

} // namespace

std::vector<std::string> LogicUtil::GetArrayInSearchDic(const OrderedMap<int, std::string>& searchDic,
                                                        const std::string& matchStr)
{
    const RE2 pattern(matchStr, RE2::Quiet);
    if (!pattern.ok())
        throw Error("bad search pattern: {}", pattern.error());
    std::vector<std::string> names;
    for (const auto& [id, name] : std::map<int, std::string>(searchDic.begin(), searchDic.end()))
        if (RE2::PartialMatch(std::to_string(id), pattern) || RE2::PartialMatch(name, pattern))
            names.push_back(name);
    return names;
}

int LogicUtil::GetCoverNum(int index, int rcNum, int centerNum)
{
    const double rows = RowsBefore(index, rcNum), columns = rcNum;
    if (centerNum == 0 || index <= centerNum)
        return index;
    // The second quotient is a whole number. With 5 columns and a cut after 3, slot 8 gives 8 - 5
    // + 2 * (1 - 0) = 5.
    return ToInt(index - columns + (columns - centerNum) * (rows - centerNum / rcNum));
}

int LogicUtil::GetIndexRow(int index, int rcNum, int centerNum)
{
    const int covered = GetCoverNum(index, rcNum, centerNum);
    // Uncut slot 7 of 5 columns: 2 * 5 - 7 + 1 = 4.
    return ToInt(double{std::ceil(ShareOfColumns(covered, rcNum))} * rcNum - covered + RowsBefore(covered, rcNum));
}

int LogicUtil::GetIndexCol(int index, int rcNum, int centerNum)
{
    const int covered = GetCoverNum(index, rcNum, centerNum);
    // The same slot 7: 6 mod 5, plus 1, is 2.
    return ToInt(std::fmod(covered - 1.0, rcNum) + RowsBefore(covered, rcNum));
}

std::string LogicUtil::ExtractOriginName(std::string name)
{
    for (const char* kind : {"主角女", "主角男", "道兵", "伙伴"})
        name = ReplaceAll(name, kind, "");
    // A name that now starts with the bracket stays whole, since the cut would leave nothing.
    const size_t variant = name.find("【");
    return variant == 0 ? name : name.substr(0, variant);
}

} // namespace vandrel
