// The Java bridge: calls go out through the runtime that the host installed, and messages come back by name.
#pragma once

#include "engine/java/JavaRuntime.h"

namespace vandrel {

class Java {
public:
    // For the host, before the first frame; the runtime must last to the end. Without one, every call that goes out is
    // thrown.
    static void Install(JavaRuntime& runtime);

    static JavaRef Class(const std::string& name);
    static JavaRef Activity();
    static JavaRef Proxy(const std::string& interfaceName, JavaRuntime::ProxyHandler handler);

    // Android's API level.
    static int ApiLevel();

    // What the work throws is logged.
    static void RunOnUiThread(std::function<void()> work);

    // For the Java side, on any thread. At the start of the next frame the text goes to that method of the components
    // of the active object of that name. Only methods described `ForMessages` can be reached.
    static void PostMessage(std::string objectName, std::string method, std::string text);
};

} // namespace vandrel
