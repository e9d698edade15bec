// The fixture of every test that needs the engine: all modules registered, a temporary data folder, a set clock.
// There is one engine in a process, and CTest gives each case its own.
#pragma once

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <mutex>

namespace vandrel::test {

// Starts the engine on the build's app/ folder, and shuts it down again.
class RunningEngine {
public:
    RunningEngine();
    ~RunningEngine();

    const TemporaryFolder folder; // the data folder is `folder / "data"`
};

// A case fails when it leaves an error or an exception in the log that it did not take.
class EngineTest : public testing::Test, protected RunningEngine {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    void TearDown() override;

    void RunFrames(int count = 1, double secondsEach = kFrame);
    void RunSeconds(double seconds);

    // Steps frames until the condition holds; false after `seconds` of the engine's time. While a transfer or a worker
    // is under way, frames keep to the wall clock.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    // Adds a built-in resource, such as "Scenes/Test.scene".
    void AddResource(const std::string& path, std::string_view bytes);

    // Instantiates a template that is given as text.
    Ref<SceneObject> Build(std::string_view json, const Ref<Transform>& parent = {});

    // The messages since the last take: of errors and exceptions, or of infos and warnings.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeLog();

private:
    std::mutex logMutex;
    std::vector<std::string> errors, others;
    int logHook = 0;
    int builtCount = 0;
};

// EXPECT_THAT([&] { ... }, FailsWith("a piece of the message"))
inline auto FailsWith(const std::string& piece)
{
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(piece));
}

} // namespace vandrel::test
