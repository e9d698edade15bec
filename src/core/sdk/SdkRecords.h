// The records that pass between the client and the publisher's libraries. Their field names are the JSON keys.
#pragma once

#include "core/json/JsonDocument.h"

namespace vandrel {

// To the SDK

struct AppInfo {
    std::string appId;
    std::string appSecret;
};

struct OrderInfo {
    std::string order_id;
    std::string good_name;
    int64_t amount = 0;
    std::string server_id;
    std::string role_name;
    std::string role_level;
    std::string extension;
    std::string p_callback;
    std::string flag;
};

struct GameRoleInfo {
    std::string balance;
    std::string role_level;
    std::string role_id;
    std::string role_name;
    std::string server_id;
    std::string server_name;
    std::string type;
    std::string vip;
    std::string role_create_time;
    std::string sword;
    std::string channel;
};

// From the SDK. One message holds a CallbackMsgVo and the fields of its kind side by side.

struct CallbackMsgVo {
    int action_code = 0;
    int result_code = 0;
};

struct ErrorMsgVo {
    int error_code = 0;
    std::string error_msg;
};

struct LoginUserInfoVo {
    std::string union_id;
    std::string token;
    std::string account;
};

struct ExitMsgVo {
    int exit_type = 0;
};

struct PushToken {
    std::string push_token;
};

struct CompatCallbackVo {
    std::string campat_callback_key;
};

struct UUID_RES {
    std::string uuid;
};

struct VertifyVo {
    std::string is_vertify;
    std::string vertify_key;
    std::string access_token;
    std::string mb_access_token;
    std::string adv;
    std::string ad;
    std::string redede_app_id;
    std::string redede_app_key;
    std::string app_id;
    std::string o_url;
};

// From the assist library

struct AssistSdkCallbackMsg {
    int action_code = 0;
    int result_code = 0;
};

struct KeyBoardHeightMsg {
    int height = 0;
};

struct SignalStrengthMsg {
    int signal_strength = 0;
};

struct ClientSDKManager {
    struct ClientDeviceInfos {
        std::string UUID;
        std::string IDFV;
        std::string IDFA;
    };
};

// An incoming message. What is wrong with it is thrown, without quoting it: it may hold the login token.
class SdkMessage {
public:
    explicit SdkMessage(std::string_view text);

    template <class Record>
    Record Read() const
    {
        Record record;
        ReadJson(document->Root(), TypeOf<Record>(), &record);
        return record;
    }

    // A member that is absent reads as the empty text.
    std::string Text(const std::string& key) const;
    std::string DataText(const std::string& key) const; // of the member "data"

private:
    Ref<JsonDocument> document;
};

void DescribeSdkRecords();

} // namespace vandrel
