// The list of running operations, advanced in order once a frame.
#pragma once

#include "content/package/operations/AsyncOperationBase.h"

namespace vandrel {

class OperationSystem {
public:
    // Its first step runs at once, and it joins the list at the next update. A parent that is being waited for passes
    // that on, so that the first step may block as well. One that has been started before is left alone.
    template <class Operation>
    static Ref<Operation> StartOperation(const std::string& packageName, Ref<Operation> operation,
                                         bool isWaiting = false)
    {
        Start(packageName, *operation, isWaiting);
        return operation;
    }

    static void Update();

    static void ClearPackageOperation(const std::string& packageName);
    static void DestroyAll();

private:
    static void Start(const std::string& packageName, AsyncOperationBase& operation, bool isWaiting);
};

} // namespace vandrel
