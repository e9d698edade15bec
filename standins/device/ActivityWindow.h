// The activity and its window: the decor view with its insets, the layout attributes, and the UI thread.
#pragma once

#include "standins/device/StandInObject.h"
#include "standins/device/UiThread.h"

#include <optional>

namespace vandrel::standins {

struct Cutout {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class ActivityWindow {
public:
    ActivityWindow();

    // There is none at first. The view's listener hears of it on the UI thread.
    void SetCutout(std::optional<Cutout> cutout);

    const StandInRef activity = MakeStandIn("android.app.Activity");
    const StandInRef window = MakeStandIn("android.view.Window");
    const StandInRef attributes = MakeStandIn("android.view.WindowManager$LayoutParams");
    const StandInRef decorView = MakeStandIn("android.view.View");
    UiThread uiThread;

private:
    JavaRef insetsListener;
};

} // namespace vandrel::standins
