// How much is logged, and the two overlays below "Plugins".
#pragma once

namespace vandrel {

class Diagnostics {
public:
    // Settles the log level, in which the stored overrides have the last word, and shows the overlays that are asked
    // for.
    static void UpdateSetting();

    // At 0 or below only errors pass.
    static void SetLogLevel(int level);
    static void OpenLogViewer(bool isShow);
};

} // namespace vandrel
