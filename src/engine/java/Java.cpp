/*
 * Passes outgoing calls to the installed runtime, and throws when there is none. Messages from
 * Java take the other way: PostMessage queues them on the frame loop, and Deliver then finds the
 * object by name and calls the method on its components.
 */
#include "engine/java/Java.h"

#include "engine/base/FrameLoop.h"
#include "engine/reflect/NamedCall.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {
namespace {

JavaRuntime* installed = nullptr;

JavaRuntime& Runtime()
{
    if (!installed)
        throw Error("this host has no Java side");
    return *installed;
}

bool Receives(const Component& component, const std::string& method)
{
    // A method that exists but was not opened to messages is treated like a missing one.
    const Member* member = component.GetType().FindMember(method);
    return member && member->Allows(Access::Messages);
}

// The text stays out of the errors: it may hold a secret.
void Deliver(const std::string& objectName, const std::string& method, const std::string& text)
{
    const Ref<SceneObject> object = SceneObject::Find(objectName);
    if (!object)
        return Log::Error("The message {} was dropped: there is no object \"{}\"", method, objectName);

    // A list of its own, so filtering it leaves the object's components alone.
    std::vector<Ref<Component>> receivers = object->Components();
    std::erase_if(receivers, [&](const Ref<Component>& component) { return !Receives(*component, method); });
    if (receivers.empty())
        return Log::Error("The message {} was dropped: \"{}\" has no receiver of that name", method, objectName);

    const Value arguments[] = {text};
    // Each call is guarded by itself, so a receiver that throws does not keep the message from the
    // next.
    for (const Ref<Component>& receiver : receivers) {
        if (receiver)
            Guarded([&] { CallByName(*receiver, method, arguments); });
    }
}

} // namespace

void Java::Install(JavaRuntime& runtime)
{
    installed = &runtime;
}

JavaRef Java::Class(const std::string& name)
{
    return Runtime().FindClass(name);
}

JavaRef Java::Activity()
{
    return Runtime().Activity();
}

JavaRef Java::Proxy(const std::string& interfaceName, JavaRuntime::ProxyHandler handler)
{
    return Runtime().MakeProxy(interfaceName, std::move(handler));
}

int Java::ApiLevel()
{
    // The `$` is how Java names a nested class at run time.
    return Class("android.os.Build$VERSION")->GetField("SDK_INT").AsInt();
}

void Java::RunOnUiThread(std::function<void()> work)
{
    // Runnable has a single method, so its name and arguments are ignored. The empty result stands
    // for void.
    const auto run = [work = std::move(work)](const std::string&, const JavaArguments&) {
        Guarded(work);
        return JavaValue();
    };
    Activity()->Call("runOnUiThread", {Proxy("java.lang.Runnable", run)});
}

void Java::PostMessage(std::string objectName, std::string method, std::string text)
{
    FrameLoop::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        Deliver(objectName, method, text);
    });
}

} // namespace vandrel
