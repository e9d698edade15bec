// The boot, on an object of the first scene. Its steps lead from one to the next:
//
//     configuration -> init request -> SDK wiring -> asset package -> content update -> language table -> scripts
//
// A step that fails ends in a notice of the loading screen. A restart of the scripts enters again at the asset package.
#pragma once

#include "core/json/JsonDocument.h"
#include "engine/scene/Component.h"

namespace vandrel {

class GameStart : public Component {
public:
    using Callback = std::function<void()>;

    // The file's text, and a value of it, with whatever protects them taken off. The value is also written back.
    static std::string GetConfigJsonData(const std::string& text);
    static std::string GetConfigString(JsonDocument& document, const std::string& key);

    // Closes the VM, sets the package up anew and runs the scripts again. Ignored while a restart is under way.
    void ResetLuaMoudle();
    void WatchScreenSize();

    // The pieces of the init step and the step after it, which ReviewStart and ChannelStart put together differently.
    static void ShowInitStep();
    void CheckInit(const std::string& url, const Callback& callback);
    void InitGameSDK();

    static inline Ref<GameStart> Instance;

private:
    void OnCreate() override;

    void Init();
    Routine MainStep();

    // Leaves `succeeded` false after a failure, whose notice quits.
    static Routine Config(bool& succeeded);
    static bool ApplyConfig(const std::string& text, const std::string& url);

    void InitPHP();
    Routine WaitForCheckInit(std::string url, Callback callback);
    void OnInitFailed(const std::string& url, const Callback& callback);
    void RetryAtOtherAddress(const std::string& failedUrl, const Callback& callback);
    void EnterChannel() { InitGameSDK(); }

    void StartLoadGame();
    void CheckUpdate();
    void StartLoadLanguage();
    void StartLoadLua();
    Routine DestroyAndRestartLuaModule();

    // A step as a continuation for somebody else to call.
    Callback Then(void (GameStart::*step)());

    template <class Receiver>
    Ref<Receiver> FindOrCreateReceiver(const char* objectName) const;

    int tryInitTimes = 0; // failures at the current address
    bool isRestarting = false;
};

} // namespace vandrel
