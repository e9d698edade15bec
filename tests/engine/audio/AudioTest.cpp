/*
 * Plays generated tones and measures the loudness and frequency of what is mixed. A test sets up
 * the shared source, lets frames pass and reads AudioDevice::LastMix. Listen itself advances 0.4
 * seconds, so calling it also moves playback on, and the clip lengths and waits have to allow for
 * that.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Tones.h"

namespace vandrel::test {
namespace {

class AudioTest : public EngineTest {
protected:
    static Ref<AudioClip> Tone(double seconds, bool streamed = false)
    {
        return MakeRef<AudioClip>(EncodeTone("wav", seconds), streamed);
    }

    // What is mixed once the last change has settled.
    std::span<const float> Listen()
    {
        RunFrames(2, 0.2);
        return AudioDevice::LastMix();
    }

    // The tone loops so that a test can call Listen as often as it likes without reaching an end;
    // the loudness returned is the reference for later ones.
    float PlayEndlessTone()
    {
        source->SetClip(Tone(1));
        source->loop = true;
        source->Play();
        return Loudness(Listen());
    }

    const Ref<AudioSource> source = SceneObject::New()->AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlaysEveryFormatWholeAndStreamedToItsEnd)
{
    for (const char* extension : {"wav", "aac", "m4a", "mp3", "ogg"}) {
        for (const bool streamed : {false, true}) {
            SCOPED_TRACE(fmt::format("{} streamed: {}", extension, streamed));
            source->SetClip(MakeRef<AudioClip>(EncodeTone(extension, 3), streamed));
            EXPECT_NEAR(source->Clip()->Length(), 3, 0.2);
            source->Play();
            EXPECT_NEAR(Frequency(Listen()), 440, 10);
            // Listen took 0.4 seconds and these frames add 2.4, which leaves the 3-second clip
            // playing at 2.8. The Listen below brings it to 3.2, which allows for a length that is
            // off by the tolerated 0.2.
            RunFrames(12, 0.2);
            EXPECT_TRUE(source->IsPlaying());
            EXPECT_GT(Loudness(AudioDevice::LastMix()), 0.1);
            Listen();
            EXPECT_FALSE(source->IsPlaying());
        }
    }
}

TEST_F(AudioTest, RefusesWhatIsNoSound)
{
    // 44 bytes are the size of a plain WAV header, so no samples follow.
    const std::string header = EncodeTone("wav", 1).substr(0, 44);
    for (const std::string& bytes :
         {std::string(), std::string(5000, 'x'), header, std::string("ffconcat version 1.0\nfile a")})
        for (const bool streamed : {false, true})
            EXPECT_THAT([&] { MakeRef<AudioClip>(bytes, streamed); }, FailsWith("cannot decode"));
}

TEST_F(AudioTest, LoopsPausesAndEndsTheRoundWhenTheLoopIsSwitchedOff)
{
    for (const bool streamed : {false, true}) {
        source->SetClip(Tone(0.5, streamed));
        source->loop = true;
        source->Play();
        RunSeconds(5);
        const float loud = Loudness(Listen());
        EXPECT_GT(loud, 0.1);

        source->Pause();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_LT(Loudness(Listen()), 0.001);
        source->Resume();
        EXPECT_NEAR(Loudness(Listen()), loud, 0.01);

        source->loop = false;
        // The round under way may still finish; 1.2 seconds leave room for two.
        RunSeconds(1.2);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioTest, VolumeAndPitchAreHeard)
{
    const float full = PlayEndlessTone();
    source->volume = 0.5;
    EXPECT_NEAR(Loudness(Listen()), full / 2, 0.01);
    for (const float pitch : {2.f, -0.5f}) {
        source->pitch = pitch;
        EXPECT_NEAR(Frequency(Listen()), 440 * std::abs(pitch), 10);
    }
}

TEST_F(AudioTest, OneShotsOverlapNeverLoopAndEndWithTheirClipOrSource)
{
    const Ref<AudioClip> clip = Tone(1);
    source->loop = true;
    source->PlayOneShot(clip);
    const float one = Loudness(Listen());
    // With the 0.4 seconds of Listen this passes the clip's end at 1, so a loop would show.
    RunSeconds(1);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(clip);
    source->PlayOneShot(clip, 0.5);
    // Both shots start together with the same wave, so their amplitudes add: 1 + 0.5.
    EXPECT_NEAR(Loudness(Listen()), one * 1.5, 0.01);
    source->SetEnabled(false);
    EXPECT_LT(Loudness(Listen()), 0.001);

    source->SetEnabled(true);
    source->PlayOneShot(clip);
    DestroyNow(clip);
    EXPECT_LT(Loudness(Listen()), 0.001);
}

TEST_F(AudioTest, SpatialSoundComesFromWhereTheListenerSeesIt)
{
    const Ref<Transform> ear = SceneObject::New()->AddComponent<AudioListener>()->GetTransform();
    source->spatialBlend = 1;
    source->GetTransform()->SetPosition({1, 0, 0});
    const float farEar = PlayEndlessTone();
    const float nearEar = Loudness(Listen(), 1);
    EXPECT_GT(nearEar, farEar * 3);

    ear->SetPosition({-3, 0, 0});
    ear->SetEulerAngles({0, 180, 0});
    // The distance grows from 1 to 4, which quarters the loudness, and the half turn moves the
    // source from the right channel to the left.
    EXPECT_NEAR(Loudness(Listen(), 0), nearEar / 4, 0.01);
}

TEST_F(AudioTest, TheMasterMixerChangesSpeedAndKeepsThePitch)
{
    const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>("MasterMixer");
    mixer->TransitionTo("Snapshot", 0.1);
    source->output = mixer->FindGroups("Master").at(0);
    const float plain = PlayEndlessTone();

    EXPECT_TRUE(mixer->SetParameter("pitchShifter", 2));
    EXPECT_NEAR(Frequency(Listen()), 880, 10);
    EXPECT_TRUE(mixer->SetParameter("pitchShift", 0.5));
    // Twice the speed and half the pitch cancel out: 440 * 2 * 0.5.
    EXPECT_NEAR(Frequency(Listen()), 440, 10);
    EXPECT_NEAR(Loudness(Listen()), plain, plain / 2);
    EXPECT_FALSE(mixer->SetParameter("pitchShift", INFINITY));
    EXPECT_FALSE(mixer->SetParameter("unknown", 1));
}

TEST_F(AudioTest, SnapshotsBlendAndReachTheGroupsBelow)
{
    AddResource("Test.mixer", R"({"groups": ["Master", "Master/Music"], "snapshot": "Loud",
        "snapshots": {"Loud": {}, "Quiet": {"Master.volume": -20}}, "exposed": {"volume": "Master.volume"}})");
    const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>("Test");
    source->output = mixer->FindGroups("Music").at(0);
    const float loud = PlayEndlessTone();

    mixer->TransitionTo("Quiet", 0.8);
    Listen();
    // Half of the 0.8 seconds have passed, and the blend runs evenly in decibels: halfway from 0
    // to -20.
    EXPECT_NEAR(*mixer->GetParameter("volume"), -10, 0.01);
    Listen();
    // -20 dB is a tenth of the amplitude. The source plays into Music, so this also shows Master's
    // volume reaching a group below it.
    EXPECT_NEAR(Loudness(Listen()), loud / 10, 0.002);

    AddResource("Bad.mixer", R"({"groups": ["A"], "snapshot": "S", "snapshots": {"S": {"B.volume": 0}}})");
    EXPECT_THAT([] { Resources::Load<AudioMixer>("Bad"); }, FailsWith("B.volume"));
}

TEST_F(AudioTest, RunsWithoutASoundCard)
{
    // OpenAL Soft takes its list of drivers from this variable when it starts, so it has to be set
    // before the device is opened.
    setenv("ALSOFT_DRIVERS", "none", true);
    AudioDevice::usesSoundCard = true;
    EXPECT_GT(PlayEndlessTone(), 0.1);
}

} // namespace
} // namespace vandrel::test
