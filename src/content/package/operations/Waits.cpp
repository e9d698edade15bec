/*
 * Builds the waits that other operations rest on: a polled condition, a delay made from one, and a
 * transfer watched until it ends or falls silent. FetchBytes starts a transfer, awaits a
 * TransferOperation for it and throws on an unsuccessful result, which fails the fetch; FetchText
 * trims what FetchBytes yields. A synchronous wait blocks inside one update, while other updates
 * only look and return.
 */
#include "content/package/operations/Waits.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/TransferThread.h"

namespace vandrel {
namespace {

class ConditionOperation final : public Operation<> {
public:
    explicit ConditionOperation(std::function<bool()> condition) : condition(std::move(condition)) {}

private:
    void InternalUpdate() override
    {
        if (condition())
            Return();
    }

    std::function<bool()> condition;
};

} // namespace

Ref<Operation<>> Until(std::function<bool()> condition)
{
    return MakeRef<ConditionOperation>(std::move(condition));
}

Ref<Operation<>> Delay(double seconds)
{
    return Until([end = Time::UnscaledNow() + seconds] { return Time::UnscaledNow() > end; });
}

std::shared_ptr<Transfer> StartTransfer(TransferPlan plan)
{
    const auto transfer = std::make_shared<Transfer>(std::move(plan));
    TransferThread::Start(transfer);
    return transfer;
}

TransferOperation::TransferOperation(std::shared_ptr<Transfer> transfer, int timeout)
    : transfer(std::move(transfer)), timeout(timeout), lastMovement(Time::Realtime())
{
}

TransferOperation::~TransferOperation()
{
    InternalEnd();
}

void TransferOperation::InternalUpdate()
{
    if (IsWaitForAsyncComplete())
        Block();
    SetProgress(transfer->Progress());
    if (transfer->IsDone()) {
        // Without a synchronous wait, a transfer already done in the frame that made this
        // operation stays pending until an update in a later frame.
        if (IsWaitForAsyncComplete() || Time::FrameCount() != begun)
            Return(false);
    } else if (IsWaitForAsyncComplete() || HasStalled()) {
        transfer->Fail("Request timeout");
        TransferThread::Abort(*transfer);
        // The stall counts as success with the value true, so a caller such as FetchBytes must
        // check the transfer's own result.
        Return(true);
    }
}

void TransferOperation::InternalEnd()
{
    if (!transfer->IsDone())
        TransferThread::Abort(*transfer);
}

bool TransferOperation::HasStalled()
{
    if (const uint64_t bytes = transfer->ReceivedBytes(); std::exchange(lastBytes, bytes) != bytes)
        lastMovement = Time::Realtime();
    return Time::Realtime() - lastMovement > timeout;
}

// Until the transfer is done or has stalled. It keeps its own time, since a stepped clock stands still within a frame.
void TransferOperation::Block()
{
    constexpr std::chrono::milliseconds kSlice(100);
    std::chrono::milliseconds silence(0);
    // Silence is tested before the latest slice is added. With a timeout of 1 and no bytes, it
    // reaches 1100 ms after eleven waits, and the twelfth ends the loop.
    while (!transfer->WaitUntilDone(kSlice) && silence <= std::chrono::seconds(timeout)) {
        const uint64_t bytes = transfer->ReceivedBytes();
        silence = std::exchange(lastBytes, bytes) == bytes ? silence + kSlice : silence.zero();
    }
}

Ref<Operation<std::string>> FetchBytes(std::string url, int timeout)
{
    const std::shared_ptr<Transfer> transfer = StartTransfer({.url = url});
    co_await MakeRef<TransferOperation>(transfer, timeout);
    if (transfer->Result().result != WebResult::Success)
        throw Error("URL : {} Error : {}", url, transfer->Result().error);
    co_return transfer->Result().bytes;
}

Ref<Operation<std::string>> FetchText(std::string url, int timeout)
{
    const std::string bytes = co_await FetchBytes(url, timeout);
    // The mark goes first, since white space behind it would not be at the edge for Trim.
    co_return std::string(Trim(WithoutByteOrderMark(bytes)));
}

} // namespace vandrel
