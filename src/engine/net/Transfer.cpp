/*
 * Keeps the state of one download, with a mutex around every change. An answer begins, its bytes
 * go to memory or to a file with an MD5 beside it, and Complete or Fail closes it. Whichever
 * ending comes first stands, and later calls change nothing. Waiting threads sleep on one signal
 * that all transfers share.
 */
#include "engine/net/Transfer.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/crypto/Digest.h"

#include <condition_variable>
#include <utility>

namespace vandrel {
namespace {

constexpr int kFirstErrorStatus = 400;

// The flag remembers movement that came while nobody was waiting, so the next wait returns at
// once.
struct Movement {
    std::mutex mutex;
    std::condition_variable signal;
    bool unseen = false;
};

void ReportMovement()
{
    Movement& movement = Immortal<Movement>();
    {
        // Without the lock, news could fall between a waiter's test and its sleep and be missed.
        const std::scoped_lock lock(movement.mutex);
        movement.unseen = true;
    }
    movement.signal.notify_all();
}

} // namespace

const char* NameOf(WebResult result)
{
    // In the order of the enum's values, which serve as the index.
    constexpr const char* kNames[] = {"InProgress", "Success", "ConnectionError", "ProtocolError",
                                      "DataProcessingError"};
    return kNames[static_cast<int>(result)];
}

Transfer::Transfer(TransferPlan plan) : plan(std::move(plan)) {}

Transfer::~Transfer() = default;

float Transfer::Progress() const
{
    if (done)
        return 1;
    const uint64_t total = announced;
    // An unknown size gives 0 until the end. The cap holds when more arrives than was announced.
    return total > 0 ? std::min(1.f, static_cast<float>(received) / static_cast<float>(total)) : 0;
}

const Transfer::Outcome& Transfer::Result() const
{
    // The outcome is still being written until then, so an empty one stands in for it.
    return done ? outcome : Immortal<const Outcome>();
}

void Transfer::Fail(std::string error)
{
    const std::scoped_lock lock(mutex);
    if (!done)
        End(WebResult::ConnectionError, std::move(error));
}

void Transfer::Complete()
{
    const std::scoped_lock lock(mutex);
    if (done)
        return;
    if (IsRefused())
        return End(WebResult::ProtocolError, fmt::format("HTTP status {}", outcome.status));
    try {
        if (!plan.file.empty()) {
            // Makes the file even when no byte has arrived, so that an empty answer leaves an
            // empty file.
            OpenFile();
            file.close();
            // Checked after closing, since the last buffered bytes are written only then.
            CheckFile();
            outcome.fileMd5 = digest->Hex();
        }
        End(WebResult::Success, "");
    } catch (const std::exception& failure) {
        End(WebResult::DataProcessingError, failure.what());
    }
}

void Transfer::BeginAnswer(int status, uint64_t announcedSize)
{
    const std::scoped_lock lock(mutex);
    if (done)
        return;
    outcome.status = status;
    announced = announcedSize;
}

bool Transfer::Receive(std::string_view bytes)
{
    const std::scoped_lock lock(mutex);
    if (done)
        return false;
    try {
        Store(bytes);
        ReportMovement();
    } catch (const std::exception& failure) {
        End(WebResult::DataProcessingError, failure.what());
    }
    // Storing can end the transfer without throwing, with an error page that is too long. False
    // tells the sender to stop.
    return !done;
}

bool Transfer::WaitUntilDone(std::chrono::milliseconds limit) const
{
    Movement& movement = Immortal<Movement>();
    std::unique_lock lock(movement.mutex);
    // The signal may come from another transfer, so each waking asks again whether this one is
    // done.
    return movement.signal.wait_for(lock, limit, [this] { return IsDone(); });
}

bool Transfer::WaitForMovement(std::chrono::milliseconds limit)
{
    Movement& movement = Immortal<Movement>();
    std::unique_lock lock(movement.mutex);
    // Reading the flag also clears it: one piece of news ends one wait.
    return movement.signal.wait_for(lock, limit, [&] { return std::exchange(movement.unseen, false); });
}

bool Transfer::IsRefused() const
{
    return outcome.status >= kFirstErrorStatus;
}

void Transfer::Store(std::string_view bytes)
{
    // An error page is not the thing that was asked for: it stays out of the file and is not counted.
    if (IsRefused()) {
        constexpr size_t kErrorPageLimit = 1 << 20;
        outcome.bytes += bytes;
        // Past 1048576 bytes the page is cut off and the transfer ends with the status as its
        // error.
        if (outcome.bytes.size() > kErrorPageLimit)
            End(WebResult::ProtocolError, fmt::format("HTTP status {}", outcome.status));
        return;
    }

    const uint64_t limit = plan.sizeLimit.value_or(plan.file.empty() ? TransferPlan::kMemoryLimit : UINT64_MAX);
    // Subtracting cannot wrap, as the bytes received never pass the limit, while adding could with
    // the largest limit. With a limit of 100 and 90 received, 10 more fit and 11 throw.
    if (bytes.size() > limit - received) {
        outcome.exceededLimit = true;
        throw Error("the answer is larger than {} bytes", limit);
    }
    if (plan.file.empty()) {
        outcome.bytes += bytes;
    } else {
        OpenFile();
        file.write(bytes.data(), std::ssize(bytes));
        CheckFile();
        digest->Add(bytes);
    }
    received += bytes.size();
}

void Transfer::OpenFile()
{
    if (digest)
        return;
    if (plan.file.has_parent_path())
        fs::create_directories(plan.file.parent_path());
    file.open(plan.file, std::ios::binary);
    CheckFile();
    // Set last, because it also marks the file as opened by this transfer.
    digest = std::make_unique<Md5>();
}

void Transfer::CheckFile() const
{
    if (file.fail())
        throw Error("cannot write {}: {}", plan.file.string(), std::generic_category().message(errno));
}

void Transfer::End(WebResult result, std::string error)
{
    // A partial file is removed, after closing it, which Windows needs. Without a digest nothing
    // was opened, so a file that stood there before is kept.
    if (result != WebResult::Success && digest) {
        file.close();
        if (std::error_code ignored; IsFile(plan.file))
            fs::remove(plan.file, ignored);
    }
    outcome.result = result;
    outcome.error = std::move(error);
    // Only after the outcome is complete, since readers go by this flag and take no lock.
    done = true;
    inFlight.reset();
    // Takes the shared mutex while the transfer's own is held, so code that holds the shared one
    // must not lock a transfer.
    ReportMovement();
}

} // namespace vandrel
