// One exchange with a server or one read of a local file: the state that the main and the transfer thread share.
#pragma once

#include "engine/base/Files.h"
#include "engine/base/FrameLoop.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vandrel {

class Md5;

enum class WebResult {
    InProgress,
    Success,
    ConnectionError,     // nothing or not everything arrived
    ProtocolError,       // the server answered with a status of 400 or more
    DataProcessingError, // what arrived could not be kept
};

const char* NameOf(WebResult result);

// What to send, and where the answer goes.
struct TransferPlan {
    static constexpr uint64_t kMemoryLimit = 512 << 20;

    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;

    // Empty for memory. The file is hashed as it arrives, and removed when the transfer fails.
    fs::path file;
    std::optional<uint64_t> sizeLimit;
};

class Transfer {
public:
    struct Outcome {
        WebResult result = WebResult::InProgress;
        int status = 0;
        std::string error;
        std::string bytes;
        std::string fileMd5;
        bool exceededLimit = false;
    };

    explicit Transfer(TransferPlan plan);
    ~Transfer();

    const TransferPlan& Plan() const { return plan; }
    bool IsDone() const { return done; }
    uint64_t ReceivedBytes() const { return received; }
    float Progress() const;

    // Blank until the transfer is done.
    const Outcome& Result() const;

    // The first ending holds. Once one has returned, the file is not touched again.
    void Fail(std::string error);
    void Complete();

    void BeginAnswer(int status, uint64_t announcedSize);

    // False when no more is wanted.
    bool Receive(std::string_view bytes);

    // Both give up after `limit` of wall-clock time and say whether the awaited thing happened.
    bool WaitUntilDone(std::chrono::milliseconds limit) const;
    static bool WaitForMovement(std::chrono::milliseconds limit);

private:
    bool IsRefused() const;
    void Store(std::string_view bytes);
    void OpenFile();
    void CheckFile() const;
    void End(WebResult result, std::string error);

    const TransferPlan plan;
    std::atomic<bool> done = false;
    std::atomic<uint64_t> received = 0;
    std::atomic<uint64_t> announced = 0;

    std::mutex mutex;
    Outcome outcome;
    std::ofstream file;
    std::unique_ptr<Md5> digest; // present once the file has been made
    std::optional<OutsideWork> inFlight{std::in_place};
};

} // namespace vandrel
