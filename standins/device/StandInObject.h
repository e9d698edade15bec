// A Java object or class whose methods are native functions, and which remembers the calls that it got.
#pragma once

#include "engine/java/JavaRuntime.h"

#include <deque>
#include <map>
#include <mutex>

namespace vandrel::standins {

class StandInObject : public JavaObject {
public:
    using Method = std::function<JavaValue(const JavaArguments&)>;

    explicit StandInObject(std::string className) : className(std::move(className)) {}

    const std::string& ClassName() const { return className; }

    // Each adds a method, or replaces it.
    void Define(const std::string& name, Method method);
    void DefineAction(const std::string& name, std::function<void(const JavaArguments&)> action);
    void DefineResult(const std::string& name, JavaValue result = {});

    // The latest calls since the last take, as "method(first, second)".
    std::vector<std::string> TakeCalls();

    JavaValue Call(const std::string& method, const JavaArguments& arguments = {}) override;
    JavaValue GetField(const std::string& field) override;
    void SetField(const std::string& field, JavaValue value) override;

private:
    Method Record(const std::string& method, const JavaArguments& arguments);

    const std::string className;
    std::mutex mutex;
    std::map<std::string, Method> methods;
    std::map<std::string, JavaValue> fields;
    std::deque<std::string> calls;
};

using StandInRef = std::shared_ptr<StandInObject>;

inline StandInRef MakeStandIn(std::string className)
{
    return std::make_shared<StandInObject>(std::move(className));
}

} // namespace vandrel::standins
