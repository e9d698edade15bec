#include "standins/backend/Backend.h"

#include "core/ciphers/AesCryptoUtil.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Digest.h"
#include "engine/reflect/Json.h"

#include <nlohmann/json.hpp>

namespace vandrel::standins {
namespace {

const std::string& Required(const Backend::Texts& texts, const std::string& name)
{
    const auto found = texts.find(name);
    return found != texts.end() ? found->second : throw Error("\"{}\" is missing", name);
}

} // namespace

Backend::Backend(const fs::path& buildSettings, std::string root, Texts initData)
    : root(std::move(root)), initData(std::move(initData))
{
    const Json settings = ParseJson(ReadFile(buildSettings));
    ticket = settings.at("ApiTicket");
    aesKey = settings.at("keys").at("ApiAes");
    this->initData.emplace("cdn", this->root);
    this->initData.emplace("gm_resource", this->root + kPicturePath);
}

std::string Backend::AnswerInitForm(const Texts& fields) const
{
    CheckSign(fields, Required(fields, "time"));
    return InitReply();
}

std::string Backend::AnswerSignedInit(const Texts& headers, const std::string& body) const
{
    const auto encryption = headers.find("x-encryption-type");
    const bool usesAes = encryption != headers.end() && EqualsIgnoreCase(encryption->second, "AES");
    Texts members = ParseJson(usesAes ? AesCryptoUtil::DecryptFromTransportString(body, aesKey) : body).get<Texts>();
    CheckSign(members, Required(members, "time"));

    members["X-Time"] = Required(headers, "x-time");
    members["X-Nonce"] = Required(headers, "x-nonce");
    std::string pairs;
    for (const auto& [name, value] : members)
        pairs += name + "=" + value + "&";
    if (Required(headers, "x-sign") != Md5Hex(pairs + ticket))
        throw Error("\"X-Sign\" is wrong");
    return usesAes ? AesCryptoUtil::EncryptToTransportString(InitReply(), aesKey) : InitReply();
}

std::string Backend::AnswerLoadingPicture(const Texts& fields, const std::vector<std::string>& pictures) const
{
    CheckSign(fields, Required(fields, "channel") + Required(fields, "time"));
    Json images = Json::array();
    for (const std::string& path : pictures)
        images.push_back({{"resource_url", root + path}});
    return PrintJson({{"code", 200}, {"data", {{"game_logo", ""}, {"loading_page_image", images}}}});
}

void Backend::CheckSign(const Texts& fields, const std::string& signedText) const
{
    if (Required(fields, "sign") != Md5Hex(signedText + ticket))
        throw Error("\"sign\" is wrong");
}

std::string Backend::InitReply() const
{
    return PrintJson({{"code", 200}, {"data", initData}});
}

} // namespace vandrel::standins
