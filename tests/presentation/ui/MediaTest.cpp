/*
 * Checks when interface sounds and the pitch control take effect, using a short generated tone and
 * stepped time. The fixture registers the tone; its probe asks the sound manager for its source,
 * and the tests space their requests by running frames for set times.
 */
#include "WidgetTest.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "presentation/ui/media/UISoundMgr.h"
#include "support/Tones.h"

namespace vandrel::test {
namespace {

class MediaTest : public WidgetTest {
protected:
    MediaTest() { AddResource("Tone.wav", EncodeTone("wav", 0.3)); }

    static bool IsSounding()
    {
        // Passing no clip gets at the manager's source, which can be null, as the first call below
        // shows without a UICamera.
        const Ref<AudioSource> source = UISoundMgr::PlaySound(nullptr);
        return source && source->IsPlaying();
    }
};

TEST_F(MediaTest, UiSoundsAreDebouncedAndNeverOverlap)
{
    const Ref<AudioClip> clip = Resources::Load<AudioClip>("Tone");
    EXPECT_FALSE(UISoundMgr::PlaySound(clip));
    SceneObject::New("UICamera");
    RunSeconds(0.2);

    UISoundMgr::PlaySound(clip, 0.01f);
    RunSeconds(0.05);
    UISoundMgr::PlaySound(clip);
    EXPECT_FALSE(IsSounding());

    RunSeconds(0.1);
    UISoundMgr::PlaySound(clip);
    RunSeconds(0.1);
    EXPECT_GT(Loudness(AudioDevice::LastMix()), 0.1f);
    // The tone is 0.1 s into its 0.3 s here. A 2 s clip that had started would still sound 0.4 s
    // later, so silence proves that it was not taken up.
    UISoundMgr::PlaySound(MakeRef<AudioClip>(EncodeTone("wav", 2), false));
    RunSeconds(0.4);
    EXPECT_FALSE(IsSounding());
}

TEST_F(MediaTest, EachTriggerPlaysAtItsMoment)
{
    SceneObject::New("UICamera");
    Ref<SceneObject> object;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"OnClick", [&] { Tap(kCentre); }},
        {"OnEndDrag", [&] { Press(kCentre), MoveTo(kCentre + 30.f); }},
        {"OnActivated", [&] { object->SetActive(false), object->SetActive(true); }},
        {"OnDeactivated", [&] { object->SetActive(false); }},
    };
    for (const auto& [trigger, act] : cases) {
        object = Show(fmt::format(
            R"({{"Image": {{}}, "MyScrollRect": {{}}, "UIPlaySound": {{"audioClip": "@Tone", "trigger": "{}"}}}})",
            trigger));
        // Longer than the 0.3 s tone, so that the last case's sound cannot pass for this one's.
        RunSeconds(0.5);
        EXPECT_FALSE(IsSounding()) << trigger;
        act();
        EXPECT_TRUE(IsSounding()) << trigger;
        Release();
    }
}

TEST_F(MediaTest, PitchShifterSetsTheMixer)
{
    Build(R"({"name": "Voice", "AudioSource": {}, "PitchShifter": {"speed": 2}})");
    RunFrames();
    const Ref<AudioMixer> mixer = The<AudioSource>("Voice")->output->Mixer();
    EXPECT_EQ(mixer->GetParameter("pitchShifter"), 2);
    // The zero is ignored: speed 4 stays, and pitchShift stays its reciprocal, 1 / 4 = 0.25.
    Lua(R"lua(the("Voice", PitchShifter):SetSpeed(4) the("Voice", PitchShifter):SetSpeed(0))lua");
    EXPECT_EQ(mixer->GetParameter("pitchShifter"), 4);
    EXPECT_EQ(mixer->GetParameter("pitchShift"), 0.25f);
}

} // namespace
} // namespace vandrel::test
