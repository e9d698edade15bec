// The publisher's assist library, on a device that is online, fully charged, and grants what it is asked for.
#pragma once

#include "standins/device/StandInObject.h"

#include <set>

namespace vandrel::standins {

class AssistLibrary : public StandInObject {
public:
    AssistLibrary();

    static void SendKeyboardHeight(int height);
    static void SendSignalStrength(int strength);

    // Until they are requested.
    std::set<std::string> lackingPermissions;

    const StandInRef displayUtil = MakeStandIn("com.mirbo.assist.DisplayUtil");
    const StandInRef keyboardUtil = MakeStandIn("com.mirbo.assist.SoftKeyboardUtil");
    const StandInRef networkUtil = MakeStandIn("com.mirbo.assist.NetworkUtil");
};

} // namespace vandrel::standins
