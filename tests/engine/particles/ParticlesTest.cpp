/*
 * Checks particle systems, lines and trails by particle counts and by the pixels they cover. The
 * fixture's camera makes world units equal to pixels, so expected positions and sizes can be
 * worked out by hand. System builds a particle system at (100, 100) from a fragment of JSON
 * settings. Time moves in frames of 0.25 seconds, a step that binary fractions hold exactly, so
 * sums such as 8 * 0.25 carry no rounding error.
 */
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Rendering.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace vandrel::test {
namespace {

// A world unit is a pixel, and the origin is at the bottom-left.
class ParticlesTest : public EngineTest {
protected:
    ParticlesTest()
    {
        // An orthographic size is half of the view's height: 640 around y = 640 covers 0 to 1280.
        Build(R"({"position": [360, 640, -10], "Camera": {"orthographic": true, "orthographicSize": 640}})");
    }

    Ref<ParticleSystem> System(std::string_view settings)
    {
        return Build(fmt::format(R"({{"position": [100, 100, 0], "ParticleSystem": {{{}}}}})", settings))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticlesTest, EmitsByRateAndBursts)
{
    // The delayed system emits for 0.5 s, giving 8 * 0.5 = 4. With a cycle of 0.75 s the burst of
    // 3 falls at 0, 0.75 and 1.5, and the burst of 10 at 0.5 and 1.25; the next one, at 2.0, is no
    // longer counted.
    const std::pair<const char*, int> countsAfterTwoSeconds[] = {
        {R"("rate": 8)", 16},
        {R"("rate": 8, "startDelay": 1.5)", 4},
        {R"("rate": 8, "loop": false, "duration": 1)", 8},
        {R"("rate": 8, "emissionEnabled": false)", 0},
        {R"("rate": 8, "playOnEnable": false)", 0},
        {R"("rate": 1e30, "maxParticles": 5)", 5},
        {R"("rate": 0, "duration": 0.75, "bursts": [[0, 3], [0.5, 10]])", 3 * 3 + 2 * 10},
        {R"("rate": 0, "duration": 0, "loop": false, "bursts": [[0, 3]])", 3},
    };
    for (const auto& [settings, count] : countsAfterTwoSeconds) {
        // A lifetime of 9 seconds outlasts the run, so no particle dies before it is counted.
        const auto system = System(fmt::format(R"("lifetime": [9], {})", settings));
        RunFrames(8, 0.25);
        EXPECT_EQ(system->ParticleCount(), count) << settings;
    }
}

TEST_F(ParticlesTest, MovesGrowsAndChangesColourInOneDrawCall)
{
    const auto system = System(R"("rate": 0, "bursts": [[0, 50]], "loop": false, "duration": 0.1, "lifetime": [2],
        "shape": {"angle": 0}, "speed": [200], "size": [10], "sizeOverLife": {"keys": [[0, 1], [1, 7]]},
        "colorOverLife": {"stops": [[0, "#ff0000"], [1, "#0000ff"]]})");
    RunFrames(5, 0.25);
    EXPECT_EQ(Rendering::DrawCalls(), 1);

    system->Pause();
    // Paused time must not count: the picture below is still that of particles 1 second old.
    RunFrames(8, 0.25);
    const Picture screen = CaptureScreen();
    // Halfway through a life of 2 seconds the particles have risen by 200 to y = 300, grown to 10
    // * 4 = 40 and turned half red, half blue.
    EXPECT_EQ(CountPixels(screen, {80, 280, 40, 40}, IsColor({0.5f, 0, 0.5f})), 40 * 40);
    // The same count in a larger area shows that nothing sticks out of the 40x40 square.
    EXPECT_EQ(CountPixels(screen, {60, 260, 80, 80}, IsColor({0.5f, 0, 0.5f})), 40 * 40);

    system->Play();
    // Another 1.25 seconds takes the particles past their lifetime, after which the system stops
    // by itself.
    RunFrames(5, 0.25);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticlesTest, OnlyWorldParticlesStayBehind)
{
    for (const bool inWorld : {false, true}) {
        const auto system = System(R"("rate": 0, "speed": [0], "size": [10])");
        system->simulatesInWorld = inWorld;
        system->Emit(1);
        system->GetTransform()->SetPosition({300, 100, 0});
        // The particle was emitted at x = 100 before the move to 300; only a local one moves
        // along.
        EXPECT_THAT(PixelAt(inWorld ? 100 : 300, 100), IsColor(Color::White()));
        DestroyNow(system);
    }
}

TEST_F(ParticlesTest, LinesTaperAndTrailsFade)
{
    Build(R"({"LineRenderer": {"positions": [[0, 500, 0], [400, 500, 0]], "startWidth": 40, "endWidth": 0}})");
    // The width falls from 40 to 0 over 400 units, so halfway along it is 20.
    EXPECT_EQ(CountPixels(CaptureScreen(), {200, 450, 1, 100}, IsColor(Color::White())), 20);

    const Ref<SceneObject> comet = Build(R"({"TrailRenderer": {"time": 1, "startWidth": 10, "endWidth": 10}})");
    for (int step = 1; step <= 6; ++step) {
        comet->GetTransform()->SetPosition({100 * step, 200, 0});
        RunFrames(1, 0.25);
    }
    // The head is at x = 600 after 1.5 seconds. With a trail time of 1 second the tail has shrunk
    // to about x = 200, where the head was at 0.5 seconds.
    EXPECT_THAT(PixelAt(350, 200), IsColor(Color::White()));
    EXPECT_THAT(PixelAt(150, 200), IsColor(Color::Black()));
    // The object stands still for 1.25 seconds, longer than the trail lasts, so even the part next
    // to it must vanish.
    RunFrames(5, 0.25);
    EXPECT_THAT(PixelAt(590, 200), IsColor(Color::Black()));
}

} // namespace
} // namespace vandrel::test
