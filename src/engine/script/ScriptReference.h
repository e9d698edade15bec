// Native references to script functions and tables. They release themselves, and turn empty when their VM closes.
#pragma once

#include "engine/reflect/TypeOf.h"

#include <memory>

namespace vandrel {

namespace lua {
struct Anchor;
}

class ScriptReference : public ScriptHandle {
public:
    ScriptReference() = default;
    explicit ScriptReference(std::shared_ptr<lua::Anchor> anchor) : anchor(std::move(anchor)) {}

    explicit operator bool() const { return Identity() != nullptr; }
    bool operator==(const ScriptReference& other) const { return Identity() == other.Identity(); }

    // The same for every reference to one function or table; null when empty.
    const void* Identity() const;
    const std::shared_ptr<lua::Anchor>& GetAnchor() const { return anchor; }

protected:
    std::shared_ptr<lua::Anchor> anchor;
};

// Calls are protected: a script error is logged with its traceback and goes no further. Calling an empty function does
// nothing, and the callee may clear or replace the reference that it was called through.
class ScriptFunction : public ScriptReference {
public:
    using ScriptReference::ScriptReference;

    // False when it is empty or has failed.
    template <class... Args>
    bool operator()(Args&&... args) const
    {
        Value none;
        return anchor && Invoke(std::array<Value, sizeof...(Args)>{Value(std::forward<Args>(args))...}, none);
    }

    // Its first result, or a default Result when there is none.
    template <class Result, class... Args>
    Result Call(Args&&... args) const
    {
        Value result = Value::DefaultOf(TypeOf<Result>());
        Invoke(std::array<Value, sizeof...(Args)>{Value(std::forward<Args>(args))...}, result);
        return std::move(result.Unchecked<Result>());
    }

    // `result` arrives holding the type that is wanted, or nothing.
    bool Invoke(std::span<const Value> arguments, Value& result) const;
};

// Reads and writes honour metatables. One that fails, or that goes to an empty table, is thrown.
class ScriptTable : public ScriptReference {
public:
    using ScriptReference::ScriptReference;

    template <class T>
    T Get(const Value& key) const
    {
        return std::move(Get(key, TypeOf<T>()).template Unchecked<T>());
    }

    // The whole table as a list, a map or a struct.
    template <class T>
    T As() const
    {
        return std::move(As(TypeOf<T>()).template Unchecked<T>());
    }

    void Set(const Value& key, const Value& value) const;
    int Length() const;

private:
    Value Get(const Value& key, const Type& type) const;
    Value As(const Type& type) const;
};

} // namespace vandrel
