/*
 * Takes an operation from its first step to a settled status and delivers its completion once.
 * Starts, updates and synchronous waits all pass through Step, which runs the virtual step, turns
 * an exception into a failure and calls Finish once the status is final. Settle only records the
 * outcome; Finish then runs InternalEnd and the callbacks.
 */
#include "content/package/operations/AsyncOperationBase.h"

#include "content/package/operations/CaskelLogger.h"
#include "engine/reflect/Type.h"

namespace vandrel {

void AsyncOperationBase::Completed(const Callback& callback)
{
    if (!IsDone())
        callbacks.Add(callback);
    else if (callback)
        callback(*this);
}

Wait AsyncOperationBase::Task()
{
    return WaitUntil([self = Ref(this)] { return self->IsDone(); });
}

void AsyncOperationBase::WaitForAsyncComplete()
{
    // A callback run by Finish may drop the last outside reference while the loop still reads this
    // object.
    const Ref keepAlive(this);
    while (!IsDone() && waitRounds > 0) {
        --waitRounds;
        Advance(true);
    }
    if (IsDone())
        return;
    Fail(fmt::format("Operation {} failed to wait for async complete !", GetType().name));
    CaskelLogger::Error(error);
    Finish();
}

void AsyncOperationBase::UpdateOperation()
{
    Advance(false);
}

bool AsyncOperationBase::UpdateChild(AsyncOperationBase& child)
{
    child.Advance(isWaitForAsyncComplete);
    return child.IsDone();
}

void AsyncOperationBase::AbortOperation(std::string reason)
{
    if (IsDone())
        return;
    const Ref keepAlive(this);
    wasAborted = true;
    Fail(std::move(reason));
    // Emptied before Finish, which would otherwise deliver the abort to them.
    callbacks.Clear();
    Finish();
}

void AsyncOperationBase::Step(bool isWaiting, void (AsyncOperationBase::*step)())
{
    const Ref keepAlive(this);
    if (!IsDone()) {
        status = EOperationStatus::Processing;
        isWaitForAsyncComplete = isWaiting;
        try {
            (this->*step)();
        } catch (const std::exception& failure) {
            // Has no effect if the step had already settled: the first outcome stands.
            Fail(failure.what());
        }
    }
    if (IsDone())
        Finish();
}

void AsyncOperationBase::Settle(EOperationStatus outcome, std::string reason)
{
    if (IsDone())
        return;
    status = outcome;
    error = std::move(reason);
    progress = 1;
}

void AsyncOperationBase::Finish()
{
    // Set before InternalEnd and the callbacks, so a nested abort cannot run them twice.
    if (std::exchange(isFinish, true))
        return;
    InternalEnd();
    std::exchange(callbacks, {})(*this);
}

} // namespace vandrel
