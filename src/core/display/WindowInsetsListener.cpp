#include "core/display/WindowInsetsListener.h"

#include "engine/java/Java.h"

namespace vandrel {
namespace {

WindowInsetsListener::Insets ReadCutout(const JavaValue& cutout)
{
    if (cutout.IsNull())
        return {};
    const auto read = [&](const char* method) { return cutout.AsObject()->Call(method).AsInt(); };
    return {read("getSafeInsetLeft"), read("getSafeInsetTop"), read("getSafeInsetRight"), read("getSafeInsetBottom")};
}

} // namespace

WindowInsetsListener::Insets WindowInsetsListener::SafeInset()
{
    const std::scoped_lock lock(m_safeInsetLock);
    return m_safeInset;
}

JavaRef WindowInsetsListener::MakeProxy()
{
    return Java::Proxy("android.view.View$OnApplyWindowInsetsListener",
                       [](const std::string&, const JavaArguments& arguments) {
                           return onApplyWindowInsets(arguments.at(0).AsObject(), arguments.at(1).AsObject());
                       });
}

void WindowInsetsListener::InitInsets(const JavaRef& decorView)
{
    onApplyWindowInsets(decorView, decorView->Call("getRootWindowInsets").AsObject());
}

JavaValue WindowInsetsListener::onApplyWindowInsets(const JavaRef& view, const JavaRef& insets)
{
    const Insets reported = ReadCutout(insets->Call("getDisplayCutout"));
    {
        const std::scoped_lock lock(m_safeInsetLock);
        m_safeInset = reported;
    }
    return view->Call("onApplyWindowInsets", {insets});
}

} // namespace vandrel
