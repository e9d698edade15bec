// The counterpart of the boot's init step for a store that reviews the game first: it asks the back-end whether the
// review is over, and goes on with the game or turns to the mini-games. The Android boot never comes here.
#pragma once

namespace vandrel {

class ReviewStart {
public:
    // Before the configuration step: takes the key and the file names of a remapped build from the resources.
    static void InitIOSArgs();
    static void InitCameraArgs();

    // In place of the init step.
    static void InitIOSPHP();

private:
    static void CheckAuditTimeOut();
    static void StartIOSReview();
    static void StartIOSGame();
    static void StartSmallGame();
};

} // namespace vandrel
