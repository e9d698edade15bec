/*
 * Holds the operations in two lists: those started since the last update, and those already taken
 * over by one. Start queues an operation and runs its first step at once; Update merges the lists,
 * drops the finished, orders the rest by priority and steps a copy. What starts during that pass
 * is therefore updated from the next one on.
 */
#include "content/package/operations/OperationSystem.h"

#include "engine/base/Immortal.h"

namespace vandrel {
namespace {

using Operations = std::vector<Ref<AsyncOperationBase>>;

struct Lists {
    Operations running;
    Operations started;
};

// A copy, since a completion callback may start, wait for or abort anything.
Operations AllOperations()
{
    const Lists& lists = Immortal<Lists>();
    Operations all = lists.running;
    all.insert(all.end(), lists.started.begin(), lists.started.end());
    return all;
}

} // namespace

// Queued before its first step, which may end it, call back and start others: the list keeps the order of starting.
void OperationSystem::Start(const std::string& packageName, AsyncOperationBase& operation, bool isWaiting)
{
    if (operation.status != EOperationStatus::None)
        return;
    operation.status = EOperationStatus::Processing;
    operation.packageName = packageName;
    Immortal<Lists>().started.emplace_back(&operation);
    operation.Begin(isWaiting);
}

void OperationSystem::Update()
{
    Lists& lists = Immortal<Lists>();
    const auto priorityOf = [](const Ref<AsyncOperationBase>& operation) { return operation->Priority; };
    // Newcomers of priority 0 belong at the end, where they are appended anyway. With 5, 2, 0
    // running, a new 0 needs no sort, while a new 3 gives 5, 3, 2, 0.
    const bool needsSorting = std::ranges::any_of(lists.started, priorityOf);

    std::ranges::move(std::exchange(lists.started, {}), std::back_inserter(lists.running));
    std::erase_if(lists.running, [](const Ref<AsyncOperationBase>& operation) { return operation->IsFinish(); });
    if (needsSorting)
        std::ranges::stable_sort(lists.running, std::greater(), priorityOf);

    // The copy also holds references, so an operation aborted by an earlier one is still alive
    // here; its update then does nothing.
    for (const Ref<AsyncOperationBase>& operation : AllOperations())
        operation->UpdateOperation();
}

void OperationSystem::ClearPackageOperation(const std::string& packageName)
{
    for (const Ref<AsyncOperationBase>& operation : AllOperations()) {
        if (operation->PackageName() == packageName)
            operation->AbortOperation();
    }
}

void OperationSystem::DestroyAll()
{
    for (const Ref<AsyncOperationBase>& operation : AllOperations())
        operation->AbortOperation();
    Immortal<Lists>() = {};
}

} // namespace vandrel
