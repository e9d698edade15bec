#include "core/sdk/SdkRecords.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

SdkMessage::SdkMessage(std::string_view text) : document(JsonDocument::Parse(text))
{
    if (!document->IsObject())
        throw Error("it is no JSON object");
}

std::string SdkMessage::Text(const std::string& key) const
{
    return document->GetText(key).value_or("");
}

std::string SdkMessage::DataText(const std::string& key) const
{
    const Ref<JsonDocument> data = document->Get("data");
    return data ? data->GetText(key).value_or("") : "";
}

void DescribeSdkRecords()
{
    TypeBuilder<AppInfo>().ForFiles().Field("appId", &AppInfo::appId).Field("appSecret", &AppInfo::appSecret);
    TypeBuilder<OrderInfo>()
        .ForFiles()
        .Field("order_id", &OrderInfo::order_id)
        .Field("good_name", &OrderInfo::good_name)
        .Field("amount", &OrderInfo::amount)
        .Field("server_id", &OrderInfo::server_id)
        .Field("role_name", &OrderInfo::role_name)
        .Field("role_level", &OrderInfo::role_level)
        .Field("extension", &OrderInfo::extension)
        .Field("p_callback", &OrderInfo::p_callback)
        .Field("flag", &OrderInfo::flag);
    TypeBuilder<GameRoleInfo>()
        .ForFiles()
        .Field("balance", &GameRoleInfo::balance)
        .Field("role_level", &GameRoleInfo::role_level)
        .Field("role_id", &GameRoleInfo::role_id)
        .Field("role_name", &GameRoleInfo::role_name)
        .Field("server_id", &GameRoleInfo::server_id)
        .Field("server_name", &GameRoleInfo::server_name)
        .Field("type", &GameRoleInfo::type)
        .Field("vip", &GameRoleInfo::vip)
        .Field("role_create_time", &GameRoleInfo::role_create_time)
        .Field("sword", &GameRoleInfo::sword)
        .Field("channel", &GameRoleInfo::channel);
    TypeBuilder<CallbackMsgVo>()
        .ForFiles()
        .Field("action_code", &CallbackMsgVo::action_code)
        .Field("result_code", &CallbackMsgVo::result_code);
    TypeBuilder<ErrorMsgVo>()
        .ForFiles()
        .Field("error_code", &ErrorMsgVo::error_code)
        .Field("error_msg", &ErrorMsgVo::error_msg);
    TypeBuilder<LoginUserInfoVo>()
        .ForFiles()
        .Field("union_id", &LoginUserInfoVo::union_id)
        .Field("token", &LoginUserInfoVo::token)
        .Field("account", &LoginUserInfoVo::account);
    TypeBuilder<ExitMsgVo>().ForFiles().Field("exit_type", &ExitMsgVo::exit_type);
    TypeBuilder<PushToken>().ForFiles().Field("push_token", &PushToken::push_token);
    TypeBuilder<CompatCallbackVo>().ForFiles().Field("campat_callback_key", &CompatCallbackVo::campat_callback_key);
    TypeBuilder<UUID_RES>().ForFiles().Field("uuid", &UUID_RES::uuid);
    TypeBuilder<VertifyVo>()
        .ForFiles()
        .Field("is_vertify", &VertifyVo::is_vertify)
        .Field("vertify_key", &VertifyVo::vertify_key)
        .Field("access_token", &VertifyVo::access_token)
        .Field("mb_access_token", &VertifyVo::mb_access_token)
        .Field("adv", &VertifyVo::adv)
        .Field("ad", &VertifyVo::ad)
        .Field("redede_app_id", &VertifyVo::redede_app_id)
        .Field("redede_app_key", &VertifyVo::redede_app_key)
        .Field("app_id", &VertifyVo::app_id)
        .Field("o_url", &VertifyVo::o_url);
    TypeBuilder<AssistSdkCallbackMsg>()
        .ForFiles()
        .Field("action_code", &AssistSdkCallbackMsg::action_code)
        .Field("result_code", &AssistSdkCallbackMsg::result_code);
    TypeBuilder<KeyBoardHeightMsg>().ForFiles().Field("height", &KeyBoardHeightMsg::height);
    TypeBuilder<SignalStrengthMsg>().ForFiles().Field("signal_strength", &SignalStrengthMsg::signal_strength);
}

} // namespace vandrel
