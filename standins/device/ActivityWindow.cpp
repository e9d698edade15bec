#include "standins/device/ActivityWindow.h"

namespace vandrel::standins {
namespace {

constexpr int kDefaultCutoutMode = 0;

JavaRef MakeDisplayCutout(Cutout cutout)
{
    const StandInRef object = MakeStandIn("android.view.DisplayCutout");
    object->DefineResult("getSafeInsetLeft", cutout.left);
    object->DefineResult("getSafeInsetTop", cutout.top);
    object->DefineResult("getSafeInsetRight", cutout.right);
    object->DefineResult("getSafeInsetBottom", cutout.bottom);
    return object;
}

JavaRef MakeWindowInsets(std::optional<Cutout> cutout)
{
    const StandInRef insets = MakeStandIn("android.view.WindowInsets");
    insets->DefineResult("getDisplayCutout", cutout ? MakeDisplayCutout(*cutout) : nullptr);
    return insets;
}

} // namespace

ActivityWindow::ActivityWindow()
{
    activity->DefineResult("getWindow", JavaRef(window));
    activity->DefineAction("runOnUiThread", [this](const JavaArguments& arguments) {
        uiThread.Post([runnable = arguments.at(0).AsObject()] { runnable->Call("run"); });
    });

    window->DefineResult("getDecorView", JavaRef(decorView));
    window->DefineResult("getAttributes", JavaRef(attributes));
    window->DefineResult("setAttributes");
    attributes->SetField("layoutInDisplayCutoutMode", kDefaultCutoutMode);

    decorView->Define("onApplyWindowInsets", [](const JavaArguments& arguments) { return arguments.at(0); });
    decorView->DefineAction("setOnApplyWindowInsetsListener",
                            [this](const JavaArguments& arguments) { insetsListener = arguments.at(0).AsObject(); });
    SetCutout(std::nullopt);
}

void ActivityWindow::SetCutout(std::optional<Cutout> cutout)
{
    const JavaRef insets = MakeWindowInsets(cutout);
    decorView->DefineResult("getRootWindowInsets", insets);
    if (!insetsListener)
        return;
    uiThread.Post([listener = insetsListener, view = JavaRef(decorView), insets] {
        listener->Call("onApplyWindowInsets", {view, insets});
    });
}

} // namespace vandrel::standins
