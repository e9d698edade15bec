// Operations with a result, and the means to write one as a coroutine:
//
//     Ref<Operation<std::string>> ReadVersion(std::string url)
//     {
//         std::string text = co_await Fetch(url);    // a child operation; its failure is thrown here
//         if (text.empty())
//             throw Error("no version");             // fails this operation with that text
//         co_return text;
//     }
//
// Nothing runs before the first update, which comes at once when the operation is started. Take parameters by value.
// Ending the operation unwinds the coroutine.
#pragma once

#include "content/package/operations/AsyncOperationBase.h"
#include "engine/base/Error.h"

#include <coroutine>
#include <variant>

namespace vandrel {

template <class T = void>
class Operation : public AsyncOperationBase {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    // Blank unless the operation has succeeded.
    const Value& Result() const { return result; }

    // For the parent of an operation that is done. The value is moved out.
    Value TakeResult()
    {
        if (!Succeeded())
            throw vandrel::Error(Error());
        return std::move(result);
    }

protected:
    void Return(Value value = {})
    {
        result = std::move(value);
        Succeed();
    }

private:
    Value result{};
};

template <class T>
class CoroutineOperation final : public Operation<T> {
public:
    using Operation<T>::Return;

    explicit CoroutineOperation(std::coroutine_handle<> coroutine) : coroutine(coroutine) {}
    ~CoroutineOperation() override { InternalEnd(); }

    void WaitFor(Ref<AsyncOperationBase> operation) { child = std::move(operation); }

private:
    void InternalUpdate() override
    {
        while (!this->IsDone()) {
            if (child && !this->UpdateChild(*child))
                return this->SetProgress(child->Progress());
            child = nullptr;
            coroutine.resume();
        }
    }

    void InternalEnd() override
    {
        child = nullptr;
        if (coroutine)
            std::exchange(coroutine, nullptr).destroy();
    }

    std::coroutine_handle<> coroutine;
    Ref<AsyncOperationBase> child;
};

namespace detail {

template <class T>
struct OperationReturn {
    CoroutineOperation<T>* operation = nullptr;

    void return_value(T value) { operation->Return(std::move(value)); }
};

template <>
struct OperationReturn<void> {
    CoroutineOperation<void>* operation = nullptr;

    void return_void() { operation->Return(); }
};

template <class T>
struct OperationPromise : OperationReturn<T> {
    template <class Child>
    struct Awaiter : std::suspend_always {
        Ref<Child> child;

        auto await_resume() const { return child->TakeResult(); }
    };

    Ref<Operation<T>> get_return_object()
    {
        const auto made = MakeRef<CoroutineOperation<T>>(std::coroutine_handle<OperationPromise>::from_promise(*this));
        this->operation = made.Get();
        return made;
    }

    template <class Child>
    Awaiter<Child> await_transform(Ref<Child> child)
    {
        this->operation->WaitFor(child);
        return {{}, std::move(child)};
    }

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }

    // On to the update, which fails the operation with it.
    void unhandled_exception() { throw; }
};

} // namespace detail
} // namespace vandrel

template <class T, class... Parameters>
struct std::coroutine_traits<vandrel::Ref<vandrel::Operation<T>>, Parameters...> {
    using promise_type = vandrel::detail::OperationPromise<T>;
};
