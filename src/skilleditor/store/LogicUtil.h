// Small search, grid and list operations of the editor.
#pragma once

#include "skilleditor/store/OrderedMap.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <optional>
#include <string>

namespace vandrel {

class LogicUtil {
public:
    // The names whose id or name matches the regular expression, by ascending id. A bad pattern is thrown.
    static std::vector<std::string> GetArrayInSearchDic(const OrderedMap<int, std::string>& searchDic,
                                                        const std::string& matchStr);

    // Where a stand slot, counted from 1, lies in a slanted grid of `rcNum` columns that is cut after slot `centerNum`.
    static int GetCoverNum(int index, int rcNum, int centerNum);
    static int GetIndexRow(int index, int rcNum, int centerNum);
    static int GetIndexCol(int index, int rcNum, int centerNum);

    // A model's name without the kind of role before it and the variant after it.
    static std::string ExtractOriginName(std::string name);

    // Drops the oldest entries, at the front.
    template <class T>
    static void CheckStackSize(std::deque<T>& stack, int size)
    {
        while (!stack.empty() && std::ssize(stack) > size)
            stack.pop_front();
    }

    template <class T>
    static std::vector<T> CopyArray(const std::vector<T>& list)
    {
        return list;
    }

    template <class Map>
    static std::optional<Map> CloneDictionary(const Map* clone)
    {
        return clone ? std::optional(*clone) : std::nullopt;
    }

    // Folds the list with `callback`, which gives the greater of two. A default element for an empty list.
    template <class T, class Callback>
    static T GetMaxItem(const std::vector<T>& list, Callback callback)
    {
        return list.empty() ? T() : std::accumulate(list.begin() + 1, list.end(), list.front(), callback);
    }

    template <class T>
    static bool IsArraySame(const std::vector<T>& arr1, const std::vector<T>& arr2)
    {
        return arr1 == arr2;
    }

    template <class Map>
    static bool IsDictionarySame(const Map* d1, const Map* d2)
    {
        return d1 && d2 && *d1 == *d2;
    }
};

} // namespace vandrel
