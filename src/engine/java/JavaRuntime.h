// The one interface between the client and the device's Java side. A port fills it with JNI; here a stand-in does.
#pragma once

#include "engine/base/Error.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vandrel {

class JavaObject;

// Releases the Java reference with its last copy, on whichever thread that happens.
using JavaRef = std::shared_ptr<JavaObject>;

// An argument or a result. Java's null and void are both the empty value.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool flag) : held(flag) {}
    JavaValue(int number) : held(number) {}
    JavaValue(std::string text) : held(std::move(text)) {}
    JavaValue(const char* text) : held(std::string(text)) {}
    JavaValue(JavaRef object);

    bool IsNull() const { return std::holds_alternative<std::monostate>(held); }

    // Each throws for a value of another kind. Null reads as the empty text, but is no object.
    bool AsBool() const;
    int AsInt() const;
    std::string AsText() const;
    JavaRef AsObject() const;

    std::string ToString() const;

private:
    template <class T>
    const T& As(const char* kind) const;

    std::variant<std::monostate, bool, int, std::string, JavaRef> held;
};

using JavaArguments = std::vector<JavaValue>;

// A Java object, or a Java class with its static members. A missing member and a Java exception are thrown.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(const std::string& method, const JavaArguments& arguments = {}) = 0;
    virtual JavaValue GetField(const std::string& field) = 0;
    virtual void SetField(const std::string& field, JavaValue value) = 0;
};

// Any thread may use it.
class JavaRuntime {
public:
    // Runs on the thread of the Java caller.
    using ProxyHandler = std::function<JavaValue(const std::string& method, const JavaArguments& arguments)>;

    virtual ~JavaRuntime() = default;

    // Throws when there is no such class.
    virtual JavaRef FindClass(const std::string& name) = 0;
    virtual JavaRef Activity() = 0;

    // A Java object that implements the interface by calling the handler.
    virtual JavaRef MakeProxy(const std::string& interfaceName, ProxyHandler handler) = 0;
};

} // namespace vandrel
