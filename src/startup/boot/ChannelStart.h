// The start-up steps of the web and of mini-game hosts, where the back-end may move a new user to another channel.
// The Android boot never comes here.
#pragma once

#include "engine/scene/Routine.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vandrel {

class ChannelStart {
public:
    using Callback = std::function<void()>;
    using Parameters = std::map<std::string, std::string>;

    enum class ChannelEnterType { Normal, Force };

    struct VersionInfo {
        std::string ToString() const;

        std::string channel;
        std::string endTime;
        ChannelEnterType enterType = ChannelEnterType::Normal;
        std::string cdn;
    };

    // Copies the query of the page's address into GameSetting::UrlParameters.
    static void GetUrlParameters();
    static void ShowErrorAndQuit(const std::string& message);

    static void StartWXMiniGame();
    static void MultiChannel();
    static void StartMiniChannelSupport(const Callback& callback);
    static void LoginWx();

    // Decides the channel, and then calls wxChannelCallback, whatever has failed on the way.
    static void GetWxChannelVersionList();
    static void EnterWXChannel(const std::optional<VersionInfo>& info);
    static std::string GetWxSign(const std::optional<Parameters>& parameters, const std::string& apiKey);

    static inline std::optional<VersionInfo> wxVersion;

    // For the host's login to fill in.
    static inline std::string wxLoginCode;
    static inline Callback wxChannelCallback;

private:
    static Routine RequestUserExistence();
};

} // namespace vandrel
