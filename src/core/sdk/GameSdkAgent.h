// Calls the publisher's SDK. Its answers come back later, to GameSdkCallback. A failure of the Java call is thrown.
#pragma once

#include <cstdint>
#include <string>

namespace vandrel {

class GameSdkAgent {
public:
    using Text = const std::string&;

    static constexpr const char* CALLBACK_GO_NAME = "MirboSdkCallback";

    // The kinds of role report.
    static constexpr const char* CREATE_ROLE = "1";
    static constexpr const char* LEVEL_UP = "2";
    static constexpr const char* ENTRY_SERVER = "3";

    static GameSdkAgent& GetInstance();

    // With the build settings "app_id" and "app_secret".
    void init();
    void doLogin();
    void doLogout();
    void exit();
    void scan(Text ext);
    void doCharge(Text orderId, Text goodName, int64_t amount, Text serverId, Text roleName, Text roleLevel,
                  Text extension, Text pcallback, Text flag);
    void setRoleData(Text type, Text role_id, Text role_name, Text role_level, Text server_id, Text server_name,
                     Text balance, Text vip, Text role_create_time, Text sword, Text channel);
    void getPushToken();
    void mirboInvokeMethod(Text methodName, Text jsonParams);
    std::string getUuid();

    int getNotchWidth() { return -1; }
    int getNotchHeight();

    // The Android SDK has no such report.
    void reportEvent(Text /*content*/) {}

private:
    GameSdkAgent() = default;
};

} // namespace vandrel
