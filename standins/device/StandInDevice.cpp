#include "standins/device/StandInDevice.h"

#include "engine/base/Immortal.h"
#include "engine/java/Java.h"

namespace vandrel::standins {
namespace {

constexpr int kApiLevel = 33;

// Passes each call straight to the handler. It skips the method table, so nothing is recorded for
// TakeCalls and no name is unknown here.
class Proxy : public StandInObject {
public:
    Proxy(std::string interfaceName, JavaRuntime::ProxyHandler handler)
        : StandInObject(std::move(interfaceName)), handler(std::move(handler))
    {
    }

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override
    {
        return handler(method, arguments);
    }

private:
    const JavaRuntime::ProxyHandler handler;
};

// An array's elements are its fields "0", "1"...
StandInRef MakeArrayClass()
{
    const StandInRef arrays = MakeStandIn("java.lang.reflect.Array");
    // A new array of length 3 has only its "length" field; setting index 0 then adds the field
    // "0".
    arrays->Define("newInstance", [](const JavaArguments& arguments) {
        const JavaRef array = MakeStandIn("java.lang.Object[]");
        array->SetField("length", arguments.at(1));
        return array;
    });
    arrays->DefineAction("set", [](const JavaArguments& arguments) {
        arguments.at(0).AsObject()->SetField(arguments.at(1).ToString(), arguments.at(2));
    });
    return arrays;
}

} // namespace

void StandInDevice::Install()
{
    Java::Install(Get());
    // Stop runs the work that is left and joins the thread, so no task runs on it after this step.
    FrameLoop::AtShutdown([] { Get().display.uiThread.Stop(); });
}

StandInDevice& StandInDevice::Get()
{
    return Immortal<StandInDevice>();
}

StandInDevice::StandInDevice()
{
    SetApiLevel(kApiLevel);
    const StandInRef all[] = {sdk,    assist,  assist->displayUtil, assist->keyboardUtil,           assist->networkUtil,
                              picker, version, MakeArrayClass(),    MakeStandIn("java.lang.String")};
    for (const StandInRef& javaClass : all)
        classes[javaClass->ClassName()] = javaClass;
}

JavaRef StandInDevice::FindClass(const std::string& name)
{
    const auto found = classes.find(name);
    if (found == classes.end())
        throw Error("java.lang.ClassNotFoundException: {}", name);
    return found->second;
}

JavaRef StandInDevice::MakeProxy(const std::string& interfaceName, ProxyHandler handler)
{
    return std::make_shared<Proxy>(interfaceName, std::move(handler));
}

} // namespace vandrel::standins
