/*
 * Keeps a table of native functions, a table of fields and a short history of calls, with one
 * mutex guarding all three. Call looks the method up and records it under the lock, then runs it
 * without. Unknown methods and fields throw errors worded like Java's.
 */
#include "standins/device/StandInObject.h"

#include "engine/base/Strings.h"

#include <utility>

namespace vandrel::standins {
namespace {

constexpr size_t kMostCallsKept = 256;

} // namespace

void StandInObject::Define(const std::string& name, Method method)
{
    const std::scoped_lock lock(mutex);
    methods[name] = std::move(method);
}

void StandInObject::DefineAction(const std::string& name, std::function<void(const JavaArguments&)> action)
{
    Define(name, [action = std::move(action)](const JavaArguments& arguments) {
        action(arguments);
        return JavaValue();
    });
}

void StandInObject::DefineResult(const std::string& name, JavaValue result)
{
    Define(name, [result = std::move(result)](const JavaArguments&) { return result; });
}

std::vector<std::string> StandInObject::TakeCalls()
{
    const std::scoped_lock lock(mutex);
    const std::deque<std::string> taken = std::exchange(calls, {});
    return {taken.begin(), taken.end()};
}

JavaValue StandInObject::Call(const std::string& method, const JavaArguments& arguments)
{
    // Running unlocked lets a method use this object again; the mutex is not recursive, so it
    // would otherwise deadlock. The copy also stays alive if the method is redefined while it
    // runs.
    return Record(method, arguments)(arguments);
}

JavaValue StandInObject::GetField(const std::string& field)
{
    const std::scoped_lock lock(mutex);
    const auto found = fields.find(field);
    if (found == fields.end())
        throw Error("java.lang.NoSuchFieldError: {}.{}", className, field);
    return found->second;
}

void StandInObject::SetField(const std::string& field, JavaValue value)
{
    const std::scoped_lock lock(mutex);
    fields[field] = std::move(value);
}

// Hands out a copy of the method, which then runs outside the lock.
StandInObject::Method StandInObject::Record(const std::string& method, const JavaArguments& arguments)
{
    // The arguments are spelt before locking, so their conversion does not run under this object's
    // mutex.
    std::vector<std::string> spelt;
    for (const JavaValue& argument : arguments)
        spelt.push_back(argument.ToString());

    const std::scoped_lock lock(mutex);
    // An unknown method throws before the recording, so it never shows up in TakeCalls.
    const auto found = methods.find(method);
    if (found == methods.end())
        throw Error("java.lang.NoSuchMethodError: {}.{}", className, method);
    calls.push_back(fmt::format("{}({})", method, Join(spelt, ", ")));
    // The 257th call pushes out the oldest, which bounds the memory when nobody takes the calls.
    if (calls.size() > kMostCallsKept)
        calls.pop_front();
    return found->second;
}

} // namespace vandrel::standins
