// Keeps memory in check: unloads what nothing uses, by a clock or when the scripts ask.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class ResourcesMgr;

class MemoryCleaner {
public:
    explicit MemoryCleaner(ResourcesMgr& owner) : owner(owner) {}

    // Frees what only dead script values still hold, and gives free memory back to the system.
    static void CollectGarbage();

    void Tick();

    // The scripts' word that now is a good moment. It counts once UNLOAD_TIME has passed.
    void UnloadRes();
    void DeepUnloadRes() { StartCleanUp(true); }
    void PrintBundle() const;

    // Seconds after which a clean-up is due, and after which it no longer waits for the scripts.
    static inline int UNLOAD_TIME = 180;
    static inline int UNLOAD_MAXTIME = 360;

    float _unloadDeltaTime = 0;
    bool customUnloadState = true; // the scripts pick the moment
    ScriptFunction _onGC;

private:
    void Unload();
    void StartCleanUp(bool isDeep);
    Routine FullUnload();
    Routine CleanUp(bool isDeep);
    Routine UnloadPackages();

    ResourcesMgr& owner;
    RoutineHandle cleanUp;
};

} // namespace vandrel
