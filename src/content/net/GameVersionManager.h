// The three content versions (shipped, in use, on the server) and the resource lists that go with them.
#pragma once

#include "content/net/GameVersion.h"
#include "content/net/ResItem.h"
#include "engine/scene/Routine.h"

namespace vandrel {

class GameVersionManager : public RefCounted {
public:
    enum Slot { kLocal, kUpdate, kServer };

    static void Describe(TypeBuilder<GameVersionManager>& type);

    // `type` is a Slot; anything else is logged as an error.
    static void SetGameVersion(const std::string& text, int type);
    static void SetUpdateVersionFromServer();

    // Reads the packaged and the updated "VERSION" file. The callback learns whether the packaged one could be read.
    static Routine LoadConfig(std::function<void(bool)> callback);
    static void LoadServerConfig(std::function<void()> callback, std::function<void(std::string)> errorCallback);

    // Of two entries for one path, the later stays unless its version code is lower.
    static void LoadResList(std::string_view text, ResDictionary& dictionary, bool isClear);
    static Ref<ResItem> GetResItem(const std::string& path);

    static inline const Ref<GameVersion> localVersion = MakeRef<GameVersion>();
    static inline const Ref<GameVersion> updateVersion = MakeRef<GameVersion>();
    static inline const Ref<GameVersion> serverVersion = MakeRef<GameVersion>();
    static inline ResDictionary gameResDict;
    static inline ResDictionary localResDict;
    static inline ResDictionary serverResDict;
    static inline bool isAndroidSmallApk = false;

private:
    static Routine LoadUpdateVersion();
};

} // namespace vandrel
