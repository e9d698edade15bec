// Calls the publisher's optional assist library. Its reports come back to GameAssistSdkCallback.
#pragma once

#include "engine/java/JavaRuntime.h"

namespace vandrel {

class GameAssistSdkAgent {
public:
    static constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
    static constexpr const char* ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* ACCESS_NETWORK_STATE = "android.permission.ACCESS_NETWORK_STATE";
    static constexpr const char* ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
    static constexpr const char* BATTERY_STATS = "android.permission.BATTERY_STATS";
    static constexpr const char* BLUETOOTH = "android.permission.BLUETOOTH";
    static constexpr const char* CALL_PHONE = "android.permission.CALL_PHONE";
    static constexpr const char* CAMERA = "android.permission.CAMERA";
    static constexpr const char* CHANGE_CONFIGURATION = "android.permission.CHANGE_CONFIGURATION";
    static constexpr const char* CHANGE_NETWORK_STATE = "android.permission.CHANGE_NETWORK_STATE";
    static constexpr const char* CHANGE_WIFI_STATE = "android.permission.CHANGE_WIFI_STATE";
    static constexpr const char* GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
    static constexpr const char* INJECT_EVENTS = "android.permission.INJECT_EVENTS";
    static constexpr const char* INSTALL_PACKAGES = "android.permission.INSTALL_PACKAGES";
    static constexpr const char* INSTALL_SHORTCUT = "com.android.launcher.permission.INSTALL_SHORTCUT";
    static constexpr const char* LOCATION_HARDWARE = "android.permission.LOCATION_HARDWARE";
    static constexpr const char* MODIFY_PHONE_STATE = "android.permission.MODIFY_PHONE_STATE";
    static constexpr const char* READ_CONTACTS = "android.permission.READ_CONTACTS";
    static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* READ_LOGS = "android.permission.READ_LOGS";
    static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr const char* READ_PROFILE = "android.permission.READ_PROFILE";
    static constexpr const char* READ_SMS = "android.permission.READ_SMS";
    static constexpr const char* REBOOT = "android.permission.REBOOT";
    static constexpr const char* RECEIVE_BOOT_COMPLETED = "android.permission.RECEIVE_BOOT_COMPLETED";
    static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";
    static constexpr const char* RESTART_PACKAGES = "android.permission.RESTART_PACKAGES";
    static constexpr const char* SEND_SMS = "android.permission.SEND_SMS";
    static constexpr const char* SYSTEM_ALERT_WINDOW = "android.permission.SYSTEM_ALERT_WINDOW";
    static constexpr const char* UNINSTALL_SHORTCUT = "com.android.launcher.permission.UNINSTALL_SHORTCUT";
    static constexpr const char* VIBRATE = "android.permission.VIBRATE";
    static constexpr const char* WAKE_LOCK = "android.permission.WAKE_LOCK";
    static constexpr const char* WRITE_CONTACTS = "android.permission.WRITE_CONTACTS";
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* WRITE_PROFILE = "android.permission.WRITE_PROFILE";
    static constexpr const char* WRITE_SECURE_SETTINGS = "android.permission.WRITE_SECURE_SETTINGS";
    static constexpr const char* WRITE_SETTINGS = "android.permission.WRITE_SETTINGS";
    static constexpr const char* WRITE_SMS = "android.permission.WRITE_SMS";

    static GameAssistSdkAgent& GetInstance();

    // Probed once; an absent library is warned of once.
    static bool IsAssistLibAvailable();
    static JavaRef javaArrayFromNative(const std::vector<std::string>& values);

    // Without the library, nothing is lacking and nothing is requested.
    bool isLackPermission(const std::string& permission);
    void requestPermission(const std::string& permission);

    // These throw without the library.
    bool isOnline();
    bool isChargingBattery();
    int getBattery();
    std::string getAndroidId();
    bool hasNotch();
    void setSoftKeyBoardHeightListener();
    void setNetworkStrenListener();

private:
    enum class Availability { Unknown = -1, Absent = 0, Present = 1 };

    GameAssistSdkAgent() = default;

    static inline Availability _availableState = Availability::Unknown;
};

} // namespace vandrel
