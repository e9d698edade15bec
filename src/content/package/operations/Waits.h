// The operations at the leaves: they wait for a condition, for a worker thread or for a transfer. Unless the caller
// waits synchronously, what a worker or a transfer brings is taken from the frame after the one in which it began,
// however quick it was: so an asynchronous load that needs either never ends within the call that asked for it.
#pragma once

#include "content/package/operations/Operation.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Time.h"
#include "engine/net/Transfer.h"

#include <future>
#include <thread>

namespace vandrel {

// The condition is tested on every update.
Ref<Operation<>> Until(std::function<bool()> condition);

// Ends once more than so many seconds of unscaled time have passed.
Ref<Operation<>> Delay(double seconds);

// Runs work on a thread of its own; it must touch no engine object. What it throws fails the operation. The thread
// counts as outside work until the result is there.
template <class T>
class WorkerOperation final : public Operation<T> {
public:
    explicit WorkerOperation(std::function<T()> work) : work(std::move(work)) {}

private:
    void InternalUpdate() override
    {
        if (this->IsWaitForAsyncComplete() ||
            (Time::FrameCount() != begun && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
            this->Return(future.get());
    }

    void Run()
    {
        try {
            promise.set_value(work());
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        busy.reset();
    }

    const int begun = Time::FrameCount();
    std::function<T()> work;
    std::optional<OutsideWork> busy{std::in_place};
    std::promise<T> promise;
    std::future<T> future = promise.get_future();
    std::jthread thread{[this] { Run(); }}; // last: it begins once the rest is there, and is joined before it goes
};

std::shared_ptr<Transfer> StartTransfer(TransferPlan plan);

// Succeeds when the transfer has ended, whichever way. It is aborted when no byte has arrived for `timeout` seconds of
// real time, and when nobody waits for it any more. The result says whether it stalled.
class TransferOperation final : public Operation<bool> {
public:
    TransferOperation(std::shared_ptr<Transfer> transfer, int timeout);
    ~TransferOperation() override;

private:
    void InternalUpdate() override;
    void InternalEnd() override;

    bool HasStalled();
    void Block();

    std::shared_ptr<Transfer> transfer;
    int timeout;
    const int begun = Time::FrameCount();
    uint64_t lastBytes = 0;
    double lastMovement;
};

// The bytes at an address. Fails with the address and the request's error.
Ref<Operation<std::string>> FetchBytes(std::string url, int timeout);

// A short text, without the white space around it.
Ref<Operation<std::string>> FetchText(std::string url, int timeout);

} // namespace vandrel
