// The Android device behind the Java bridge on this platform. Tests give its parts other answers and read their calls.
#pragma once

#include "standins/device/ActivityWindow.h"
#include "standins/device/AssistLibrary.h"
#include "standins/device/ImagePicker.h"
#include "standins/device/PublisherSdk.h"

namespace vandrel::standins {

class StandInDevice : public JavaRuntime {
public:
    static void Install();
    static StandInDevice& Get();

    StandInDevice();

    void SetApiLevel(int level) { version->SetField("SDK_INT", level); }

    // As in a build that ships without that library.
    void RemoveClass(const StandInObject& javaClass) { classes.erase(javaClass.ClassName()); }

    JavaRef FindClass(const std::string& name) override;
    JavaRef Activity() override { return display.activity; }
    JavaRef MakeProxy(const std::string& interfaceName, ProxyHandler handler) override;

    const std::shared_ptr<PublisherSdk> sdk = std::make_shared<PublisherSdk>();
    const std::shared_ptr<AssistLibrary> assist = std::make_shared<AssistLibrary>();
    const std::shared_ptr<ImagePicker> picker = std::make_shared<ImagePicker>();
    ActivityWindow display;

private:
    const StandInRef version = MakeStandIn("android.os.Build$VERSION");
    std::map<std::string, JavaRef> classes;
};

} // namespace vandrel::standins
