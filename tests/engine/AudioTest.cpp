/*
 * Tests sound from its text recipe to its playback. A recipe is parsed into timed notes and
 * synthesized into samples whose pitch is measured, while faulty text must report its place.
 * Sources are then run on simulated time for position, end, looping and loudness by distance.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesizer.h"
#include "engine/scene/Time.h"
#include "engine/world/Camera.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

using AudioTest = EngineTest;

/// Hertz, from the upward zero crossings between two times.
float MeasurePitch(const Waveform& waveform, float from, float to)
{
    int crossings = 0;
    // Each step also reads the following sample, so the window has to end before the waveform
    // does. Exact silence never counts, as zero is not below zero.
    for (int i = int(from * Waveform::SAMPLE_RATE); i < int(to * Waveform::SAMPLE_RATE); ++i)
        crossings += waveform.samples[i] < 0 && waveform.samples[i + 1] >= 0;
    // A window of 0.4 seconds at 880 Hz holds 352 crossings; missing one gives 877.5, which is why
    // the tests allow 3 Hz.
    return crossings / (to - from);
}

TEST_F(AudioTest, ARecipeSoundsItsNotesAtTheirTimes)
{
    const auto recipe = SoundRecipe::Parse("tempo 120 # a beat is half a second\n"
                                           "phrase tune : A4 | F#5 - . 300\n"
                                           "play tone partials 1 step 1 transpose 12 : $tune",
        "test");
    ASSERT_TRUE(recipe);
    const Waveform waveform = Synthesize(*recipe);

    // Five beats of half a second make 2.5 seconds, and the last note adds a short tail. The bar
    // line takes no time, the dash holds F#5 for a second beat and the dot is a rest.
    EXPECT_NEAR(recipe->length, 2.56f, 0.001f);
    // Twelve semitones double each frequency: A4 from 440 to 880, F#5 from 740 to 1480, and the
    // bare 300 to 600.
    EXPECT_NEAR(MeasurePitch(waveform, 0.1f, 0.5f), 880, 3);
    EXPECT_NEAR(MeasurePitch(waveform, 0.6f, 1.5f), 1480, 3);
    EXPECT_EQ(MeasurePitch(waveform, 1.6f, 1.95f), 0);
    EXPECT_NEAR(MeasurePitch(waveform, 2.1f, 2.5f), 600, 3);
}

TEST_F(AudioTest, AFaultyRecipeNamesItsFileAndLine)
{
    for (const char* line : {"play kazoo : C4", "play tone : H4", "play tone : C", "play tone : C4>", "play tone : $no",
             "play tone gain : C4", "play tone colour 1 : C4", "play tone step 0 : C4", "play tone repeat 99999 : C4",
             "voice v at 1", "tempo 0", "level loud", "level", "volume 3"}) {
        ExpectedErrors errors;
        EXPECT_FALSE(SoundRecipe::Parse(std::string("level -20\n\n") + line, "Bad.sound")) << line;
        EXPECT_TRUE(errors.Contain("Bad.sound:3")) << line;
    }
}

TEST_F(AudioTest, ASourceFollowsUnscaledTimeAndItsPitchWithNoDevice)
{
    AddAsset("Sounds/Second.sound", "loop 1\nplay tone : C4");
    auto& source = root().AddChild("Speaker").Add<AudioSource>();
    source.setClip(AudioClip::Load("Sounds/Second"));
    Time::setTimeScale(0);

    source.setPitch(2);
    source.Play();
    // At double pitch, 0.25 seconds advance the clip by 0.5 even though game time stands still;
    // the two paused seconds add nothing.
    RunFor(0.25f);
    source.Pause();
    RunFor(2);
    EXPECT_NEAR(source.time(), 0.5f, 0.04f);
    source.Play();
    // Playing resumes at 0.5, so this reaches 0.9 of the one-second clip, and the next 0.1 seconds
    // carry it past the end.
    RunFor(0.2f);
    EXPECT_TRUE(source.isPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(true);
    source.Play();
    RunFor(3);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, APositionalSoundFadesWithItsDistanceFromTheCamera)
{
    root().AddChild("Camera").Add<Camera>().object().setPosition({0, 10, 0});
    auto& source = root().AddChild("Speaker").Add<AudioSource>();
    source.setFallOff(AudioSource::FallOff{2, 12});
    // Both objects share their height, so x is the distance. Up to 2 the volume is full, from 12
    // on it is none, and at 7 it is (12 - 7) / (12 - 2) = 0.5.
    for (const auto& [x, volume] : {std::pair{1.f, 1.f}, {7.f, 0.5f}, {40.f, 0.f}}) {
        source.object().setPosition({x, 10, 0});
        EXPECT_FLOAT_EQ(source.audibleVolume(), volume);
    }
}

} // namespace
} // namespace rummage
