/*
 * Posts the start-up request to a local server and checks what a reply does to the settings, and
 * which callback or notice a bad one reaches. Init serves one reply, sends the request and waits
 * until a callback or the notice on the loading screen has text. An address that ends in v2 uses
 * the signed, encrypted form and other addresses the plain one, so several tests run through both.
 */
#include "startup/backend/PhpManager.h"

#include "core/ciphers/AesCryptoUtil.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "startup/backend/InitRequest.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"
#include "support/LoadingScreen.h"

namespace vandrel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class PhpManagerTest : public EngineTest {
protected:
    // AES takes keys of 16, 24 or 32 bytes; this one has 32.
    PhpManagerTest() { GameSetting::ApiAesKey = std::string(32, 'k'); }

    // "applied", "timed out", the error's text or the notice's.
    std::string Init(const std::string& reply, const std::string& path = "/init")
    {
        // Chosen by the same ending as in the client, in either case of letters, so that the
        // served reply has the form the client expects.
        const bool isSigned = ToLower(path).ends_with("v2");
        server.Reply(path, {isSigned ? AesCryptoUtil::EncryptToTransportString(reply, GameSetting::ApiAesKey) : reply});
        std::string outcome;
        PhpManager::Instance()->PostInit(
            server.Url(path), [&] { outcome = "applied"; }, [&] { outcome = "timed out"; },
            [&](const std::string& error) { outcome = error; });
        EXPECT_TRUE(RunUntil([&] { return !outcome.empty() || !screen.Notice().empty(); }));
        return outcome + screen.Notice();
    }

    HttpServer server;
    LoadingScreen screen;
};

TEST_F(PhpManagerTest, TheSignatureCoversTheSortedMembersAndTheTicket)
{
    // The signature sorts by character code, which puts capitals first: X-Nonce leads, and sSign
    // comes before sign. It takes the quote as it is and ends with the bare ticket. The JSON body
    // keeps the given order and escapes the quote. A member with an empty value stays in both.
    const InitRequest::Members body{{"time", "5"}, {"sign", "s"}, {"sSign", ""}, {"channel", "a\"b"}};
    EXPECT_EQ(InitRequest::BuildInitSign(body, "5", "n", "ticket"),
              Md5Hex("X-Nonce=n&X-Time=5&channel=a\"b&sSign=&sign=s&time=5&ticket"));
    EXPECT_EQ(InitRequest::BuildJsonBody(body), R"({"time":"5", "sign":"s", "sSign":"", "channel":"a\"b"})");
}

TEST_F(PhpManagerTest, TheAddressPicksTheForm)
{
    // The capital V still counts, but a slash after v2 makes it an ordinary address.
    for (const auto& [path, isSigned] : {std::pair("/V2", true), {"/v2/", false}}) {
        EXPECT_EQ(Init(R"({"data": {}})", path), "applied");
        EXPECT_EQ(server.Requests().back().headers.contains("x-sign"), isSigned);
        EXPECT_EQ(server.Requests().back().fields.contains("verstionCode"), !isSigned);
    }
}

TEST_F(PhpManagerTest, TheReplysSwitchesAndAliasesReachTheSettings)
{
    // Away from their defaults, so that a value that is no boolean or no number visibly leaves them alone.
    GameSetting::ShowLog = false;
    GameSetting::LogLevel = 5;
    Init(R"({"data": {"ShowLog": "1", "ShowFPS": "False", "LogLevel": "x", "GCType": 2, "useNewLoginFlow": "1",
                      "zoneListURL": "z", "getServer": "old", "serverListURL": "new"}})");
    EXPECT_TRUE(!GameSetting::ShowLog && !GameSetting::ShowFPS && GameSetting::LogLevel == 5 &&
                GameSetting::GCType == 2);
    // None of the addresses in the reply is taken for the content address. Of the two names for
    // the server list the value under getServer wins, while zoneListURL and useNewLoginFlow are
    // found under their other names.
    EXPECT_EQ(GameSetting::CDNUrl, "");
    for (const auto& [key, value] : {std::pair("getZone", "z"), {"getServer", "old"}, {"isUseNewServerReq", "1"}})
        EXPECT_EQ(GameSetting::GetInitData(key), value);
}

TEST_F(PhpManagerTest, TheTestChannelWinsOnceOverReviewMode)
{
    const std::string reply =
        R"({"data": {"ShenheVersion": "9", "ShenheCDN": "review", "TestChannel": "beta", "TestCDN": "test"}})";
    Prefs::SetString("TestChannel", "true");
    // The same reply comes three times. The stored test flag decides the first round only; after
    // that review mode applies, and the third round shows that its suffix is not added twice.
    for (const char* const expected : {"beta test", "beta_shenhe review", "beta_shenhe review"}) {
        Init(reply);
        EXPECT_EQ(GameSetting::Channel + " " + GameSetting::CDNUrl, expected);
    }
}

TEST_F(PhpManagerTest, TheSigningKeyStaysOutOfTheLog)
{
    Init(R"({"data": {"MultiChannelSign": "hush"}})", "/v2");
    // Scripts can still read the key; it is just the log that must not hold it.
    EXPECT_EQ(GameSetting::GetInitData("MultiChannelSign"), "hush");
    EXPECT_THAT(TakeLog(), testing::Each(Not(HasSubstr("hush"))));
}

TEST_F(PhpManagerTest, EveryBadReplyReachesSomebody)
{
    EXPECT_THAT(Init(""), HasSubstr("获取初始化数据失败"));
    EXPECT_THAT(Init(R"({"data": 3})"), HasSubstr("no \"data\" object"));
    // Unlike LogLevel, which ignores an x, GCType makes the whole reply fail. In the plain form
    // the error names the member, in the signed form it appears as a failed decode.
    EXPECT_THAT(Init(R"({"data": {"GCType": "x"}})"), HasSubstr("GCType"));
    EXPECT_THAT(Init(R"({"data": {"GCType": "x"}})", "/v2"), HasSubstr("AES response decode failed"));
    EXPECT_THAT(Init("<html>"), HasSubstr("解析初始化数据失败"));
    // The reply that is no JSON ends in the notice, and its button quits the application.
    screen.Press("_btnOK");
    EXPECT_TRUE(Application::IsQuitRequested());

    std::string error;
    GameSetting::ApiAesKey = "short";
    // No frame runs before the check, so the failure has to reach the callback during this call.
    PhpManager::Instance()->PostInit(server.Url("/v2"), nullptr, nullptr,
                                     [&](const std::string& text) { error = text; });
    EXPECT_THAT(error, HasSubstr("AES request encode failed"));
    TakeErrors();
}

} // namespace
} // namespace vandrel::test
