// A piece of the asset package's work, advanced once a frame by the operation system or by its parent.
#pragma once

#include "engine/reflect/Event.h"
#include "engine/scene/Routine.h"

#include <string>

namespace vandrel {

enum class EOperationStatus { None, Processing, Succeed, Failed };

class AsyncOperationBase : public RefCounted {
public:
    using Callback = Delegate<void(AsyncOperationBase&)>;

    uint32_t Priority = 0; // larger first

    const std::string& PackageName() const { return packageName; }
    EOperationStatus Status() const { return status; }
    bool IsDone() const { return status == EOperationStatus::Succeed || status == EOperationStatus::Failed; }
    bool Succeeded() const { return status == EOperationStatus::Succeed; }
    bool IsFinish() const { return isFinish; } // the completion has been delivered
    bool WasAborted() const { return wasAborted; }
    const std::string& Error() const { return error; }
    float Progress() const { return progress; }

    // Called once at completion, or at once when that is past. An aborted operation calls nobody.
    void Completed(const Callback& callback);

    // In a routine: `co_await operation->Task();`
    Wait Task();

    // Runs the operation to its end within this call, or fails it. The rounds are the operation's: a wait that begins
    // inside another wait for the same operation shares them.
    void WaitForAsyncComplete();

    void UpdateOperation();
    void AbortOperation(std::string reason = "User abort !");

protected:
    // What it throws fails the operation.
    virtual void InternalUpdate() = 0;

    // Runs when the operation is started, like an update and as a part of the same frame's work. Most begin their work
    // at once; one that must pace itself by frames may wait for its first update.
    virtual void InternalStart() { InternalUpdate(); }

    // Runs once, however the operation ended: the place to let go of children and transfers.
    virtual void InternalEnd() {}

    // While this is set, an update should block on transfers and workers rather than return.
    bool IsWaitForAsyncComplete() const { return isWaitForAsyncComplete; }

    // Advances a child, which inherits a synchronous wait. True when the child is done.
    bool UpdateChild(AsyncOperationBase& child);

    void SetProgress(float value) { progress = value; }
    void Succeed() { Settle(EOperationStatus::Succeed, ""); }
    void Fail(std::string reason) { Settle(EOperationStatus::Failed, std::move(reason)); }

private:
    friend class OperationSystem;

    static constexpr int kWaitRounds = 1000;

    void Begin(bool isWaiting) { Step(isWaiting, &AsyncOperationBase::InternalStart); }
    void Advance(bool isWaiting) { Step(isWaiting, &AsyncOperationBase::InternalUpdate); }
    void Step(bool isWaiting, void (AsyncOperationBase::*step)());
    void Settle(EOperationStatus outcome, std::string reason);
    void Finish();

    Event<AsyncOperationBase&> callbacks;
    std::string packageName;
    int waitRounds = kWaitRounds;
    bool isWaitForAsyncComplete = false;
    bool isFinish = false;
    bool wasAborted = false;
    EOperationStatus status = EOperationStatus::None;
    std::string error;
    float progress = 0;
};

} // namespace vandrel
