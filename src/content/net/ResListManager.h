// Writes the resource list to the data folder in two steps, so that an interrupted write can be completed.
#pragma once

#include "content/net/ResItem.h"

namespace vandrel {

class ResListManager {
public:
    // While a write is under way, the list waits for it, in place of any list that was waiting. A failure is logged.
    static void SaveResList(const ResDictionary& dictionary, bool isNewThread);

    // Completes a write that was interrupted between its two steps.
    static void FixResList();
};

} // namespace vandrel
