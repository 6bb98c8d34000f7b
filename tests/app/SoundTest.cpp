/*
 * Checks the playing of effects and music: the pool of players, tag limits, callbacks, volumes,
 * and the fades between tracks. The fixture supplies short sounds of known length, sets the volume
 * modifiers and only then initializes both managers. Tests let time pass with RunFor and compare
 * it with those lengths, so a change to a length or a modifier shifts the expected numbers.
 */
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/audio/SoundPlayers.h"
#include "config/Config.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "engine/ui/pointer/Input.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

class SoundTest : public EngineTest {
protected:
    SoundTest()
    {
        // The lengths of 0.8 and 1.2 seconds let a test tell which sound plays, and both are over
        // within two seconds.
        AddAsset("Sounds/Short.sound", "loop 0.8\nplay tone : C4");
        AddAsset("Sounds/Long.sound", "loop 1.2\nplay tone : C4");
        // A limit of 0 means no limit, as five "short" sounds play at once below. Its other tag is
        // missing from the tag list, which must not stop it.
        AddAsset("JSON/SoundEffects.json", R"({"tags": {"pair": {"limit": 2}, "free": {"limit": 0}}, "effects": {
            "short": {"files": ["Sounds/Short"], "tags": ["unlisted", "free"]},
            "either": {"files": ["Sounds/Short", "Sounds/Long"]},
            "limited": {"files": ["Sounds/Short"], "tags": ["pair"]},
            "hollow": {"files": [""]}}})");
        AddAsset("JSON/Music.json", R"({"tracks": {"a": "Sounds/Long", "b": "Sounds/Long", "c": "Sounds/Long"}})");
        Config::instance().SetValue("settings.sfxVolumeModifier", 0.5f);
        Config::instance().SetValue("settings.musicVolumeModifier", 0.8f);
        sounds.Init();
        music.Init();
    }

    AudioSource& track(const char* id) { return *music.Bind<AudioSource>(id); }

    // Both managers are added before the constructor's body runs, and so before the assets exist.
    // That is why Init is called there, at the end.
    SoundEffectManager& sounds = scene().AddManager<SoundEffectManager>();
    MusicManager& music = scene().AddManager<MusicManager>();
};

TEST_F(SoundTest, ThePoolGrowsOnlyWhenEveryPlayerIsBusy)
{
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(sounds.Play("short"));
        // One second outlasts the 0.8 of "short", so the second round finds five idle players and
        // the count stays at five.
        RunFor(1);
    }
    EXPECT_EQ(sounds.object().children().size(), 5u);
}

TEST_F(SoundTest, ATagAtItsLimitSkipsTheSoundUntilOneStopsOrEnds)
{
    Ref<SoundEffect> loop = sounds.Play("limited", {.loop = true});
    EXPECT_TRUE(sounds.Play("limited"));
    EXPECT_FALSE(sounds.Play("limited"));
    // The single sound ends in this second but the loop keeps its place, so one more fits under
    // the limit of two and the next is refused.
    RunFor(1);
    EXPECT_TRUE(sounds.Play("limited"));
    EXPECT_FALSE(sounds.Play("limited"));
    // Stops the loop and empties the reference, which frees a place at once.
    SoundEffect::Clear(loop);
    EXPECT_FALSE(loop);
    EXPECT_TRUE(sounds.Play("limited"));
}

TEST_F(SoundTest, TheCallbackComesOnceAndOnlyAtANaturalEnd)
{
    Tracked owner, gone;
    int calls = 0;
    const auto count = [&](SoundEffect&) { ++calls; };
    // Of the three sounds, this one is stopped by hand, the next loses the owner of its callback,
    // and the last is paused before its end. Only the last may call, once it is resumed.
    sounds.Play("short", {.callback = {owner, count}})->Stop();
    sounds.Play("short", {.callback = {gone, count}});
    gone.EndLife();
    sounds.Play("short", {.callback = {owner, count}});
    sounds.Pause();
    RunFor(2);
    EXPECT_EQ(calls, 0);
    sounds.Resume();
    RunFor(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundTest, VolumesMultiplyAndTheMasterIsStored)
{
    // A volume above 1 counts as 1, and the modifier then gives 1 × 0.5.
    EXPECT_FLOAT_EQ(sounds.Play("short", {.volume = 2})->volume(), 0.5f);
    const auto quiet = sounds.Play("short", {.volume = 0.5f});
    EXPECT_FLOAT_EQ(quiet->volume(), 0.25f);
    sounds.setVolume(0.8f);
    // The new master reaches a sound that is already playing and replaces the volume it was
    // started with: 0.8 × 0.5 = 0.4.
    EXPECT_FLOAT_EQ(quiet->volume(), 0.4f);
    EXPECT_FLOAT_EQ(Profile::instance().settings().audio.effectsVolume, 0.8f);

    music.CrossFade("a", 0);
    Step();
    music.setVolume(-1);
    // A volume below zero is held at 0, both on the track and in the profile.
    EXPECT_EQ(track("a").volume(), 0);
    EXPECT_EQ(Profile::instance().settings().audio.musicVolume, 0);
}

TEST_F(SoundTest, OnlyAnUnlistedIdIsAnError)
{
    EXPECT_FALSE(sounds.Play(""));
    EXPECT_FALSE(sounds.Play("hollow"));
    // With several files to choose from, the length is that of the longest.
    EXPECT_FLOAT_EQ(sounds.GetLength("either"), 1.2f);
    EXPECT_EQ(sounds.GetLength("unlisted"), 0);
    // Declared only here, so the calls above have to pass without logging an error.
    ExpectedErrors errors;
    EXPECT_FALSE(sounds.Play("unlisted"));
    EXPECT_TRUE(errors.Contain("unlisted"));
}

TEST_F(SoundTest, ControlsAndClipsSoundByThemselves)
{
    Components::Register<ToggleSoundPlayer, AnimatorSoundPlayer>();
    Components::Imply<ButtonSoundPlayer>({"sound"});
    // Only the event with the "sound:" prefix plays something; "other" has to be passed over.
    AddAsset("Clips/Knock.xml", R"(<Clips default="In"><State name="In"><Event at="0" string="other"/>
        <Event at="0" string="sound:short"/></State></Clips>)");
    // A plain button falls back to its default sound, and a silent or disabled one makes none. On
    // a toggle, "silent" does not quiet ToggleSoundPlayer, and an empty toggleSound falls back to
    // the default.
    const std::pair<const char*, const char*> cases[]
        = {{R"(<Button/>)", "buttonClick"}, {R"(<Button sound="short"/>)", "short"}, {R"(<Button silent="true"/>)", ""},
            {R"(<Button interactable="false"/>)", ""},
            {R"(<Toggle with="ToggleSoundPlayer" silent="true"/>)", "button-click"},
            {R"(<Toggle with="ToggleSoundPlayer" toggleSound="" silent="true"/>)", "button-click"},
            {R"(<Toggle with="ToggleSoundPlayer" toggleSound="short" silent="true"/>)", "short"},
            {R"(<Object clips="Knock" with="AnimatorSoundPlayer"/>)", "short"}};
    for (int i = 0; const auto& [element, expected] : cases) {
        AddAsset(fmt::format("Templates/Case{}.xml", ++i), element);
        const auto control = Templates::Instantiate(fmt::format("Case{}", i), root());
        Input::FingerDown({0, 0});
        Input::FingerUp({0, 0});
        Step(2);
        // Adds up the lengths of all sources that play, so an extra sound fails the case as surely
        // as a missing one.
        float heard = 0;
        for (const AudioSource* source : sounds.object().GetAllInChildren<AudioSource>())
            heard += source->isPlaying() ? source->clip()->length() : 0;
        EXPECT_EQ(heard, sounds.GetLength(expected)) << element;
        control->Destroy();
        sounds.Stop();
    }
}

TEST_F(SoundTest, ACrossFadeIgnoresTheTimeScaleAndFreezesWhilePaused)
{
    // With game time stopped, the fade can only advance on real time.
    Time::setTimeScale(0);
    music.Play("a");
    music.CrossFade("b");
    RunFor(0.75f);
    music.Pause();
    // Asking again for the track that is already fading in must neither restart the fade nor set
    // it going during the pause.
    music.CrossFade("b");
    RunFor(5);
    EXPECT_FALSE(track("b").isPlaying());
    // Both tracks stand halfway, at half of the full 0.8, and five paused seconds have not moved
    // them.
    EXPECT_NEAR(track("a").volume(), 0.4f, 0.02f);
    EXPECT_NEAR(track("b").volume(), 0.4f, 0.02f);

    music.Resume();
    // The 0.75 seconds before the pause and these 0.8 together outlast the fade.
    RunFor(0.8f);
    EXPECT_FALSE(track("a").isPlaying());
    EXPECT_TRUE(track("b").isPlaying());
    EXPECT_FLOAT_EQ(track("b").volume(), 0.8f);

    const float time = track("b").time();
    music.Resume();
    EXPECT_EQ(track("b").time(), time) << "resuming what is not paused must not restart it";
}

TEST_F(SoundTest, ACrossFadeBegunDuringAnotherLeavesOneTrackPlaying)
{
    // The second fade goes to a third track, back to the one fading out, or to an unknown id,
    // after which no track may play.
    for (const char* last : {"c", "a", "unlisted"}) {
        music.Stop();
        music.Play("a");
        music.CrossFade("b");
        RunFor(0.5f);
        music.CrossFade(last);
        RunFor(2);
        for (const char* id : {"a", "b", "c"})
            EXPECT_EQ(track(id).isPlaying(), std::string_view(id) == last) << id << " after " << last;
    }
}

} // namespace
} // namespace rummage
