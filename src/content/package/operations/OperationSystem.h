// The list of running operations, advanced in order once a frame.
#pragma once

#include "content/package/operations/AsyncOperationBase.h"

namespace vandrel {

class OperationSystem {
public:
    // It joins the list at the next update. One that has been started before is left alone.
    template <class Operation>
    static Ref<Operation> StartOperation(const std::string& packageName, Ref<Operation> operation)
    {
        Start(packageName, *operation);
        return operation;
    }

    static void Update();

    static void ClearPackageOperation(const std::string& packageName);
    static void DestroyAll();

private:
    static void Start(const std::string& packageName, AsyncOperationBase& operation);
};

} // namespace vandrel
