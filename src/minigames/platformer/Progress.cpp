/*
 * Keeps the first values in one table, so that storing and deleting progress cover the same keys.
 */
#include "minigames/platformer/Progress.h"

#include "engine/base/Math.h"
#include "engine/platform/Prefs.h"

namespace vandrel::platformer {

namespace {

constexpr std::pair<const char*, int> kFirstValues[] = {
    {kFirstTimeKey, 1}, {kLifeKey, kFullLives}, {kKunaiKey, 2}, {kStoneKey, 0}, {kClearLevelKey, 0},
};

} // namespace

int AddOneTo(const char* key)
{
    // The sum is made in double, where adding one to the largest int cannot overflow.
    const int count = ToInt(Prefs::GetInt(key) + 1.0);
    Prefs::SetInt(key, count);
    return count;
}

void DeleteProgress()
{
    for (const auto& [key, value] : kFirstValues)
        Prefs::DeleteKey(key);
}

void IsFirstTimePlayCheck::FirstTimePlayState()
{
    // The key's presence counts, not its value.
    if (Prefs::HasKey(kFirstTimeKey))
        return;
    for (const auto& [key, value] : kFirstValues)
        Prefs::SetInt(key, value);
}

} // namespace vandrel::platformer
