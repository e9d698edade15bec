/*
 * Runs real transfers on the transfer thread against a local HTTP server and a temporary folder,
 * and checks their outcomes. Start hands a plan to the thread and returns at once; Carry also
 * blocks until the transfer is done and returns its result. StartAndStallHalfway leaves a transfer
 * hanging in the middle for the tests that abort it or shut the loop down. Refused requests and
 * broken connections are reported through the outcome's result and error, not as exceptions.
 */
#include "engine/crypto/Digest.h"
#include "engine/net/TransferThread.h"
#include "engine/net/Url.h"
#include "support/Certificate.h"
#include "support/HttpServer.h"

#include <gmock/gmock.h>

namespace vandrel::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class TransferTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so transfers end while the server and the folder
    // still exist.
    ~TransferTest() override { FrameLoop::Shutdown(); }

    static std::shared_ptr<Transfer> Start(TransferPlan plan)
    {
        auto transfer = std::make_shared<Transfer>(std::move(plan));
        TransferThread::Start(transfer);
        return transfer;
    }

    static Transfer::Outcome Carry(TransferPlan plan)
    {
        const auto transfer = Start(std::move(plan));
        EXPECT_TRUE(transfer->WaitUntilDone(30s));
        return transfer->Result();
    }

    std::shared_ptr<Transfer> StartAndStallHalfway()
    {
        server.Reply("/slow", {.body = "12345678", .stallAfter = 4});
        const auto transfer = Start({.url = server.Url("/slow"), .file = folder / "file"});
        // Waits until the first 4 of 8 bytes have arrived. A wait without movement for 30 seconds
        // ends the loop, so a broken transfer cannot hang the test.
        while (transfer->ReceivedBytes() < 4 && Transfer::WaitForMovement(30s)) {
        }
        return transfer;
    }

    HttpServer server;
    TemporaryFolder folder;
};

TEST_F(TransferTest, SendsMethodHeadersAndBodyOverOneConnection)
{
    server.Reply("/a b", {"hello"});
    EXPECT_EQ(Carry({server.Url("/a b?x=1")}).bytes, "hello");
    // The explicit length of 3 keeps the zero byte inside the body; a plain literal would stop at
    // it.
    EXPECT_EQ(Carry({server.Url("/a b"), "put", {{"X-Sign", "abc"}}, std::string("a\0b", 3)}).status, 200);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/a%20b?x=1");
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].headers.at("x-sign"), "abc");
    EXPECT_EQ(requests[1].body, std::string("a\0b", 3));
    // The same client port means that the second request reused the connection of the first.
    EXPECT_EQ(requests[0].clientPort, requests[1].clientPort);
}

TEST_F(TransferTest, DownloadsToAFileAndHashesIt)
{
    for (const std::string& body : {std::string(3 << 20, 'x'), std::string()}) {
        server.Reply("/file", {body});
        // The folder "a" does not exist at first and has to be created. A body of exactly the
        // limit's size is accepted, and the empty second body must replace the 3 MiB left by the
        // first.
        const auto outcome = Carry({.url = server.Url("/file"), .file = folder / "a/b", .sizeLimit = body.size()});
        EXPECT_EQ(outcome.result, WebResult::Success);
        EXPECT_EQ(outcome.fileMd5, Md5Hex(body));
        // Compared outside EXPECT_EQ so that a failure does not print megabytes.
        EXPECT_TRUE(ReadFile(folder / "a/b") == body);
    }
}

TEST_F(TransferTest, AFailedDownloadLeavesNoFile)
{
    server.Reply("/dropped", {.body = "12345678", .dropAfter = 4});
    server.Reply("/long", {std::string(1 << 20, 'x')});
    const std::pair<std::string, WebResult> cases[] = {
        {server.Url("/dropped"), WebResult::ConnectionError},
        {server.Url("/long"), WebResult::DataProcessingError},
        {server.Url("/missing"), WebResult::ProtocolError},
        {HttpServer::DeadUrl(), WebResult::ConnectionError},
    };
    for (const auto& [url, result] : cases) {
        // The dropped body is 8 bytes long and so within the limit; it fails because only 4
        // arrive. Only the long one may set exceededLimit.
        const auto outcome = Carry({.url = url, .file = folder / "file", .sizeLimit = 8});
        EXPECT_EQ(outcome.result, result) << url;
        EXPECT_EQ(outcome.exceededLimit, url.ends_with("/long"));
        EXPECT_NE(outcome.error, "");
        EXPECT_FALSE(fs::exists(folder / "file"));
    }
    // Every write to /dev/full fails as if the disk were full. No size limit is set here, so the
    // error can only come from writing.
    fs::create_symlink("/dev/full", folder / "full");
    EXPECT_THAT(Carry({.url = server.Url("/long"), .file = folder / "full"}).error, HasSubstr("cannot write"));
}

TEST_F(TransferTest, ReportsProgressAndAbortsAtOnce)
{
    const auto transfer = StartAndStallHalfway();
    EXPECT_EQ(transfer->Progress(), 0.5f);
    EXPECT_TRUE(FrameLoop::IsWaitingForOutside());

    TransferThread::Abort(*transfer);
    EXPECT_EQ(transfer->Result().result, WebResult::ConnectionError);
    // Checked without any wait: once Abort returns, the result is set and the partial file is
    // gone.
    EXPECT_FALSE(fs::exists(folder / "file"));
    EXPECT_FALSE(FrameLoop::IsWaitingForOutside());
}

TEST_F(TransferTest, ShutdownEndsWhatIsInFlight)
{
    const auto transfer = StartAndStallHalfway();
    // The fixture's destructor shuts the loop down again, so a second call has to do no harm.
    FrameLoop::Shutdown();
    EXPECT_EQ(transfer->Result().result, WebResult::ConnectionError);
}

TEST_F(TransferTest, ReadsLocalFiles)
{
    const std::string app = folder.Path(), body(600 << 10, 'x');
    WriteFile(folder / "assets/a+b", body);
    // These spell one file in different ways. An escaped %2B becomes a plus, a bare plus stays one
    // instead of turning into a space, and the query is dropped.
    for (const std::string& url : {"jar:file://" + app + "!/assets/a%2Bb?123", "jar:file://" + app + "/assets/a+b",
                                   "file:///" + app + "/assets/a+b", FileUrl(folder / "assets/a+b")})
        EXPECT_TRUE(Carry({url}).bytes == body) << url;
    // In turn: a missing file, a folder, a name with an encoded zero byte, and a device that could
    // be read forever.
    for (const std::string& path : {app + "/none", app, app + "/assets/a+b%00", std::string("/dev/zero")})
        EXPECT_EQ(Carry({"file://" + path}).result, WebResult::ConnectionError) << path;
}

TEST_F(TransferTest, RefusesUnsafeRequestsWithoutSendingThem)
{
    // Line breaks in a header or method would add lines of their own to the request. The last
    // three have a foreign scheme, no scheme and no URL at all.
    const TransferPlan plans[] = {
        {server.Url("/"), "GET", {{"X", "a\r\nY: b"}}},
        {server.Url("/"), "GET", {{"X\nY", "b"}}},
        {server.Url("/"), "GET / HTTP/1.1\r\nX:"},
        {"gopher" + server.Url("/").substr(4)},
        {server.Url("/").substr(7)},
        {""},
    };
    for (const TransferPlan& plan : plans)
        EXPECT_EQ(Carry(plan).result, WebResult::ConnectionError) << plan.url;
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TransferTest, RedirectsLeadOnlyToTheWeb)
{
    WriteFile(folder / "secret", "secret");
    server.Reply("/target", {"arrived"});
    server.Reply("/web", {"moved", 302, {{"Location", "/target"}}});
    // A file URL works when asked for directly, but a server's redirect must not lead to one.
    server.Reply("/local", {"", 302, {{"Location", FileUrl(folder / "secret")}}});
    // Redirects to itself, so the transfer has to give up after some number of hops.
    server.Reply("/loop", {"", 302, {{"Location", "/loop"}}});

    EXPECT_EQ(Carry({server.Url("/web")}).bytes, "arrived");
    EXPECT_EQ(Carry({server.Url("/local")}).result, WebResult::ConnectionError);
    EXPECT_EQ(Carry({server.Url("/loop")}).result, WebResult::ConnectionError);
}

TEST_F(TransferTest, RefusesAnUntrustedCertificate)
{
    const Certificate certificate;
    const HttpServer secure(certificate);
    EXPECT_THAT(Carry({secure.Url("/")}).error, HasSubstr("certificate"));
}

} // namespace
} // namespace vandrel::test
