#include "analytics/DebugUnlock.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "engine/graphics/Image.h"
#include "features/events/holiday/challenge/HolidayChallengeIcons.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/holiday/challenge/HolidayChallengeScreen.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "features/events/holiday/community/CommunityCollectionScreen.h"
#include "features/events/orders/pinata/BatRushManager.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileLives.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "profile/events/ProfilePinataParty.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Player.h"
#include "tests/driver/Steps.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace rummage {
namespace {

using Status = HolidayChallengeManager::Status;
using ScreenState = int;

class HolidayChallengePlay : public testing::Test {
protected:
    static constexpr double HOUR = 3600;

    /// The challenge unlocks at level 15, where the player stands; only the first level is shorter.
    void Launch(int level = 15, const Json& config = {}, DateTime now = DriverOptions{}.now)
    {
        DriverOptions options{.profile = PlayerAtLevel(level), .now = now};
        options.config = Json::Object({{"holidayChallenges.enabled", true}, {"tutorials.inGameEnabled", false},
            {"dailyBonus.enabled", false}, {"communityCollection.enabled", false}, {"pictureEvent.enabled", false}});
        options.config.SetAll(config);
        m_game.reset();
        m_game.emplace(std::move(options));
    }

    Driver& game() { return *m_game; }
    static HolidayChallengeManager& challenge() { return HolidayChallengeManager::instance(); }
    static ProfileHolidayChallenge& saved() { return HolidayChallengeManager::saved(); }
    static int coins() { return Profile::instance().player().coins; }
    static int savedLevel() { return Profile::instance().progress().savedLevel; }

    void TapWhenThere(std::string_view name)
    {
        game().WaitFor(name, [&] { return game().CanTap(name); });
        game().Tap(name);
    }

    /// The screen has run its flow and waits for the player.
    void UntilIdle()
    {
        game().WaitFor("the challenge screen at rest", [&] {
            if (game().top() == "holidayChallengeScreen" && game().CanTap("SkipButton"))
                game().Tap("SkipButton");
            const auto* screen = dynamic_cast<HolidayChallengeScreen*>(ScreenManager::instance().GetCurrentScreen());
            return game().top() == "holidayChallengeScreen" && screen
                && screen->state() == HolidayChallengeScreen::State::IDLE && game().CanTap("ExitButton");
        });
    }

    /// Opens the present of the step's prize and takes it.
    void ClaimObjective()
    {
        game().WaitFor("the present", [&] { return game().IsVisible("RewardOverlayHolidayChallengeObjective"); });
        game().WaitFor("the prize", [&] {
            game().TapAt({270, 585});
            return saved().didRecieveObjectiveRewards;
        });
    }

    /// The step's target reached while the screen waits: the player goes home, and is brought back to the present.
    void ReachTarget()
    {
        saved().currency = challenge().currentStepTarget();
        game().Tap("ExitButton");
        game().WaitFor("the present", [&] { return game().IsVisible("RewardOverlayHolidayChallengeObjective"); });
        ClaimObjective();
        UntilIdle();
    }

    /// From the unlocked play button into the challenge level at that difficulty, until it is GAME_ON.
    void PlayChallengeLevel(int difficulty)
    {
        TapWhenThere("PlayButton");
        game().Until("holidayChallengePreGame");
        game().Tap("DifficultySelectionButton0" + std::to_string(difficulty));
        game().Tap("StartButton");
        game().WaitFor("the challenge level", [&] {
            const Level* level = Level::current();
            return game().top() == "game" && level && level->state() == Level::State::GAME_ON;
        });
    }

    /// Past its tutorial, once it waits for the player, the community collection's screen is closed.
    void LeaveCommunityScreen()
    {
        game().WaitFor("the community screen at rest", [&] {
            if (game().CanTap("SkipButton"))
                game().Tap("SkipButton");
            const auto* screen = dynamic_cast<CommunityCollectionScreen*>(ScreenManager::instance().GetCurrentScreen());
            return screen && screen->state() == CommunityCollectionScreen::State::IDLE && game().CanTap("CloseButton");
        });
        game().Tap("CloseButton");
    }

    std::optional<Driver> m_game;
};

TEST_F(HolidayChallengePlay, ChallengeLevelsOfEachDifficultyPayOnceAndMoveNothingElse)
{
    Launch(15, Json::Object({{"holidayChallenges.minimumLevel", 16}}));
    game().Home();
    EXPECT_EQ(challenge().status(), Status::LOCKED);

    // A win unlocks it, and the home screen introduces the challenge.
    game().Play();
    game().Win();
    game().WaitFor("the intro", [&] {
        if (game().top() == "game" && game().CanTap("ContinueButton"))
            game().Tap("ContinueButton");
        return game().top() == "holidayChallengeChristmasStart";
    });
    game().Tap("StartButton");
    game().Until("holidayChallengeScreen");
    UntilIdle();
    EXPECT_TRUE(saved().didFogReveal);
    EXPECT_EQ(game().TextOf("ProgressFillText"), "0/6");

    // Step 1's target reached: the home screen moves on to the screen, which pays the present and unlocks the level.
    saved().currency = 6;
    const int beforePresent = coins();
    game().Tap("ExitButton");
    game().WaitFor("the move back", [&] { return saved().lastCurrency == 6; });
    ClaimObjective();
    EXPECT_EQ(coins(), beforePresent + 50);
    UntilIdle();

    // Easy, won: no life, no saved level, and the chest is paid once across a kill.
    const int lives = Profile::instance().lives().count;
    const int level = savedLevel();
    PlayChallengeLevel(1);
    EXPECT_EQ(Level::current()->mode(), LevelMode::HOLIDAY_CHALLENGE);
    EXPECT_EQ(game().TextOf("LevelTextRegular"), "Challenge 1");
    EXPECT_EQ(Profile::instance().lives().count, lives);
    game().Win();
    game().WaitFor("the way back", [&] { return game().top() == "holidayChallengeScreen"; });
    EXPECT_EQ(savedLevel(), level);
    const int beforeChest = coins();
    game().WaitFor("the chest", [&] { return game().IsVisible("Vessel"); });
    game().WaitFor("the claim", [&] {
        game().TapAt({270, 585});
        return coins() != beforeChest;
    });
    EXPECT_FALSE(saved().didWinChallengeLevel);
    const int paid = coins();
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), paid);
    game().Tap("HolidayChallengeButton");
    UntilIdle();
    EXPECT_EQ(saved().currentStepNum, 2);
    EXPECT_EQ(coins(), paid);
}

TEST_F(HolidayChallengePlay, AChallengeThatEndsDuringItsLevelLeadsHomeWonOrLost)
{
    // Ended just now, or ended and already cleared by the manager's next look at the calendar.
    for (const auto& [won, secondsAfterEnd] : {std::pair{true, 1.f}, {false, 1.f}, {true, 10.f}, {false, 10.f}}) {
        SCOPED_TRACE(fmt::format("won {}, {} s after the end", won, secondsAfterEnd));
        m_game.reset();
        Launch(16);
        game().Home();
        game().Tap("HolidayChallengeButton");
        UntilIdle();
        ReachTarget();
        PlayChallengeLevel(1);
        game().Skip((saved().endTime - Clock::utcNow()).totalSeconds());
        game().Wait(secondsAfterEnd);
        won ? game().Win() : game().FillTray();
        game().WaitFor("the way out of the level", [&] {
            if (game().top() != "game" && game().CanTap("CloseButton"))
                game().Tap("CloseButton");
            if (game().CanTap("ContinueButton"))
                game().Tap("ContinueButton");
            return game().top() == "mainScreen" || game().top() == "holidayChallengeScreen";
        });
        EXPECT_EQ(game().top(), "mainScreen");
        game().Home();
        EXPECT_NE(challenge().status(), Status::ACTIVE);
    }
}

TEST_F(HolidayChallengePlay, AChallengeThatEndsWhileItsScreenWaitsLeadsHome)
{
    Launch(16);
    game().Home();
    game().Tap("HolidayChallengeButton");
    UntilIdle();
    game().Skip((saved().endTime - Clock::utcNow()).totalSeconds() + 1);
    game().WaitFor("the way home", [&] { return game().top() == "mainScreen"; });
    game().Home();
    EXPECT_NE(challenge().status(), Status::ACTIVE);
}

TEST_F(HolidayChallengePlay, AChallengeClearedAwayWhileItsPresentWaitsEndsItsShowAndLeadsHome)
{
    Launch(16);
    game().Home();
    game().Tap("HolidayChallengeButton");
    UntilIdle();
    saved().currency = challenge().currentStepTarget();
    game().Tap("ExitButton");
    game().WaitFor("the present", [&] { return game().IsVisible("RewardOverlayHolidayChallengeObjective"); });
    game().Skip((saved().endTime - Clock::utcNow()).totalSeconds() + 1);
    game().WaitFor("the challenge cleared away", [&] { return saved().currentChallengeID.empty(); });
    // The rest of the show would unlock the play button of a challenge that is gone.
    game().WaitFor("the way home", [&] {
        if (game().IsVisible("RewardOverlayHolidayChallengeObjective"))
            game().TapAt({270, 585});
        return game().top() == "mainScreen";
    });
    game().Home();
    EXPECT_NE(challenge().status(), Status::ACTIVE);
}

TEST_F(HolidayChallengePlay, ADamagedSumFillsTheBarUpToTheTarget)
{
    Launch(16);
    game().Home();
    game().Tap("HolidayChallengeButton");
    UntilIdle();
    saved().currency = INT32_MAX; // as a damaged save may hold it
    game().Tap("ExitButton");
    game().WaitFor("the move back", [&] { return saved().lastCurrency == saved().currency.value(); });
    EXPECT_EQ(game().TextOf("ProgressFillText"), "6/6");
}

TEST_F(HolidayChallengePlay, LostAndPutAsideLevelsEndTheirStepsAndAKeptLevelIsPlayedOrExpires)
{
    Launch(16);
    game().Home();
    EXPECT_TRUE(saved().showedStartPopup);
    game().Tap("HolidayChallengeButton");
    UntilIdle();
    const int lives = Profile::instance().lives().count;

    // Hard, given up: back to the screen with nothing paid and no life taken, and the step ends.
    ReachTarget();
    int before = coins();
    PlayChallengeLevel(2);
    EXPECT_EQ(Level::current()->badge(), LevelBadge::HARD);
    game().FillTray();
    game().WaitFor("the way back", [&] {
        if (game().top() != "game" && game().top() != "holidayChallengeScreen" && game().CanTap("CloseButton"))
            game().Tap("CloseButton");
        return game().top() == "holidayChallengeScreen";
    });
    EXPECT_NE(game().top(), "collectorFullFreePopup");
    UntilIdle();
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(saved().currentStepNum, 2);
    EXPECT_EQ(Profile::instance().lives().count, lives);

    // Step 2 put aside: its key waits eight hours, and the step moves on.
    ReachTarget();
    game().Tap("ExitButton");
    UntilIdle();
    EXPECT_EQ(saved().currentStepNum, 3);
    EXPECT_EQ(saved().savedChallengeStepNum, 2);
    EXPECT_TRUE(game().IsVisible("HolidayChallengeEasterKeyHolder"));
    EXPECT_EQ(game().TextOf("HolidayChallengeEasterKeyHolder/TimerText").substr(0, 5), "07:59");

    // Step 3 put aside too: the skip popup asks before its key takes the place of step 2's.
    ReachTarget();
    game().Tap("ExitButton");
    game().Until("holidayChallengeSkip");
    game().Tap("YesButton");
    UntilIdle();
    EXPECT_EQ(saved().savedChallengeStepNum, 3);
    EXPECT_EQ(saved().currentStepNum, 4);

    // The kept level is played from its key at the hardest difficulty and paid, and the key is gone.
    game().Tap("HolidayChallengeEasterKeyHolder");
    UntilIdle();
    PlayChallengeLevel(3);
    EXPECT_EQ(game().TextOf("LevelTextExtraHard"), "Challenge 3");
    game().Win();
    game().WaitFor("the way back", [&] { return game().top() == "holidayChallengeScreen"; });
    before = coins();
    game().WaitFor("the chest", [&] { return game().IsVisible("Vessel"); });
    game().WaitFor("the claim", [&] {
        game().TapAt({270, 585});
        return coins() != before;
    });
    UntilIdle();
    EXPECT_EQ(saved().savedChallengeStepNum, 0);
    EXPECT_EQ(saved().currentStepNum, 4);
    EXPECT_FALSE(game().IsVisible("HolidayChallengeEasterKeyHolder"));

    // Step 4's level kept and left: its key is hidden once its time is up.
    ReachTarget();
    game().Tap("ExitButton");
    UntilIdle();
    EXPECT_TRUE(challenge().IsSavedChallengeAvailable());
    game().Skip(8 * HOUR + 60);
    game().Wait(1);
    EXPECT_FALSE(challenge().IsSavedChallengeAvailable());
    EXPECT_FALSE(game().IsVisible("HolidayChallengeEasterKeyHolder"));
}

TEST_F(HolidayChallengePlay, TheSwapQuestionCanBeRefusedOrClosedToGoHomeWithTheLevelStillWaiting)
{
    Launch(16);
    game().Home();
    game().Tap("HolidayChallengeButton");
    UntilIdle();
    ReachTarget();
    game().Tap("ExitButton");
    UntilIdle();
    ReachTarget();
    ASSERT_EQ(saved().savedChallengeStepNum, 1);

    // "No" keeps the player on the screen with the level still offered.
    game().Tap("ExitButton");
    game().Until("holidayChallengeSkip");
    game().Tap("NoButton");
    UntilIdle();
    EXPECT_EQ(game().top(), "holidayChallengeScreen");

    // The close button leads home, saving and spending nothing, and the same level waits on the next visit.
    game().Tap("ExitButton");
    game().Until("holidayChallengeSkip");
    game().Tap("CloseButton");
    game().Until("mainScreen");
    EXPECT_EQ(saved().savedChallengeStepNum, 1);
    EXPECT_EQ(saved().currentStepNum, 2);
    EXPECT_FALSE(saved().didConsumeLevelOption);
    game().Home();
    game().Wait(2);
    EXPECT_EQ(game().top(), "mainScreen") << "the home screen does not bring the player back to the question";
    game().Tap("HolidayChallengeButton");
    UntilIdle();
    PlayChallengeLevel(1);
    EXPECT_EQ(game().TextOf("LevelTextRegular"), "Challenge 2");

    // The driver's own way home gets out of the question too.
    game().FillTray();
    game().WaitFor("the way back", [&] {
        if (game().top() != "game" && game().top() != "holidayChallengeScreen" && game().CanTap("CloseButton"))
            game().Tap("CloseButton");
        return game().top() == "holidayChallengeScreen";
    });
    UntilIdle();
    ReachTarget();
    game().Tap("ExitButton");
    game().Until("holidayChallengeSkip");
    game().Home();
    EXPECT_EQ(saved().savedChallengeStepNum, 1);
}

TEST_F(HolidayChallengePlay, TheTenthStepWonCompletesTheVillage)
{
    Launch(16);
    game().Home();
    EXPECT_TRUE(saved().showedStartPopup);
    game().Tap("HolidayChallengeButton");
    UntilIdle();
    for (int step = 1; step < HolidayChallengeManager::MAX_STEPS; ++step)
        challenge().ProceedToNextStep();
    saved().didFogReveal = true;
    ReachTarget();
    PlayChallengeLevel(1);
    EXPECT_EQ(game().TextOf("LevelTextRegular"), "Challenge 10");
    game().Win();
    game().WaitFor("the way back", [&] { return game().top() == "holidayChallengeScreen"; });
    game().WaitFor("the chest", [&] { return game().IsVisible("Vessel"); });
    game().WaitFor("the complete village", [&] {
        if (game().IsVisible("Vessel"))
            game().TapAt({270, 585});
        return game().IsVisible("HolidayChallengeCompleteSequence");
    });
    EXPECT_EQ(saved().currentStepNum, 11);
    EXPECT_EQ(challenge().status(), Status::DONE);
    EXPECT_EQ(game().TextOf("TimerText"), "Finished!");
    EXPECT_FALSE(game().IsVisible("RewardIcon")) << "the tenth present was paid";
}

TEST_F(HolidayChallengePlay, AChallengeLevelWonKeepsThePinataStreakAndOneGivenUpDropsItUntilTheNextLevel)
{
    // The Saturday of a pinata party, which the player has already entered.
    Launch(16, Json::Object({{"pinataParty.enabled", true}, {"pinataParty.minimumLevel", 16}}), {2026, 12, 19, 12});
    game().Home();
    ASSERT_TRUE(PinataPartyManager::instance().CanCountStreak());
    const BatRushManager& streak = BatRushManager::instance();
    const auto bats = [] { return PinataPartyManager::entry().batsCollected; };
    const auto savedStreak = [] { return PinataPartyManager::entry().batRushLevel; };
    for (const int earned : {1, 2}) {
        const int held = bats();
        WinALevel(game());
        EXPECT_EQ(bats(), held + earned);
    }
    ASSERT_EQ(streak.currentLevel(), 2);
    game().Home();
    game().Tap("HolidayChallengeButton");
    UntilIdle();

    // Won, it gives no bats and leaves the streak as it stood.
    int held = bats();
    ReachTarget();
    PlayChallengeLevel(1);
    game().Win();
    game().WaitFor("the way back", [&] { return game().top() == "holidayChallengeScreen"; });
    EXPECT_EQ(bats(), held);
    EXPECT_EQ(streak.currentLevel(), 2);
    EXPECT_EQ(savedStreak(), 2);
    game().WaitFor("the chest", [&] { return game().IsVisible("Vessel"); });
    game().WaitFor("the claim", [&] {
        game().TapAt({270, 585});
        return !saved().didWinChallengeLevel;
    });
    UntilIdle();

    // Given up from the pause, it drops the streak in play; the saved one waits for the next standard level.
    ReachTarget();
    PlayChallengeLevel(1);
    TapWhenThere("PauseButton");
    TapWhenThere("QuitButton");
    game().WaitFor("the way back", [&] {
        if (game().top() != "game" && game().top() != "holidayChallengeScreen" && game().CanTap("ConfirmButton"))
            game().Tap("ConfirmButton");
        return game().top() == "holidayChallengeScreen";
    });
    EXPECT_EQ(streak.currentLevel(), 0);
    EXPECT_EQ(savedStreak(), 2);
    UntilIdle();
    game().Tap("ExitButton");
    held = bats();
    WinALevel(game());
    EXPECT_EQ(bats(), held + 1);
    EXPECT_EQ(streak.currentLevel(), 1);
    EXPECT_EQ(savedStreak(), 1);
}

TEST_F(HolidayChallengePlay, TheCommunityCollectionOpenedFromTheVillageLeadsBackToItWhileItRuns)
{
    Launch(16, Json::Object({{"communityCollection.enabled", true}, {"communityCollection.minimumLevel", 1}}));
    game().Home();
    game().Restart(); // the app-open reply brings the community's sum
    game().Home();

    // A first visit from home, so that the community's screen once knew its way home.
    game().Tap("CommunityCollectionButton");
    game().Until("communityCollectionScreen");
    LeaveCommunityScreen();
    game().Until("mainScreen");
    game().Home();

    game().Tap("HolidayChallengeButton");
    UntilIdle();
    game().Tap("CommunityCollectionMainScreenButton");
    game().Until("communityCollectionScreen");
    LeaveCommunityScreen();
    game().Until("holidayChallengeScreen");
    UntilIdle();

    // Once the challenge has ended behind the community's screen, there is no village to go back to.
    game().Tap("CommunityCollectionMainScreenButton");
    game().Until("communityCollectionScreen");
    game().Skip((saved().endTime - Clock::utcNow()).totalSeconds() + 1);
    game().WaitFor("the challenge's end", [&] { return challenge().hasEnded(); });
    LeaveCommunityScreen();
    game().Until("mainScreen");
    game().Home();
}

/// A tester's long press on a standard level's text picks a challenge level from the debug picker.
class HolidayChallengeDebugPick : public HolidayChallengePlay {
protected:
    void PlayAStandardLevel(const Json& config = {})
    {
        Launch(15, config);
        DebugUnlock::setUnlocked(true);
        game().Home();
        game().Play();
    }

    void OpenPicker()
    {
        game().LongPress("LevelTexts", 1.5f);
        game().Until("levelEditorSelectLevel");
        EXPECT_TRUE(Level::current()->paused());
    }

    void Pick(std::string_view entry)
    {
        OpenPicker();
        game().Tap("HolidayChallengeModeButton");
        game().Tap("SearchInputField");
        game().Type(entry);
        game().Tap("Element 0000");
    }

    void ExpectResumedAsItWas()
    {
        game().WaitFor("the level to go on", [] { return !Level::current()->paused(); });
        EXPECT_EQ(Level::current()->mode(), LevelMode::STANDARD);
        EXPECT_EQ(Level::current()->index(), 14);
        EXPECT_FALSE(challenge().isInChallengeLevel());
        game().WaitFor("the level text", [this] { return game().CanTap("LevelTexts"); });
    }
};

TEST_F(HolidayChallengeDebugPick, ALevelOfALockedChallengeResumesTheLevelInPlay)
{
    PlayAStandardLevel(Json::Object({{"holidayChallenges.minimumLevel", 16}}));
    Pick("christmas level 24");
    ExpectResumedAsItWas();
}

TEST_F(HolidayChallengeDebugPick, PlaysTheLevelAtItsDifficultyAndStepAndAnUnknownChallengeResumes)
{
    PlayAStandardLevel();
    // A picker that hands back a challenge the schedule lacks.
    OpenPicker();
    PopupManager::instance().GetCurrentPopup()->Close(
        false, {{"mode", LevelMode::HOLIDAY_CHALLENGE}, {"level", 23}, {"challengeID", std::string("Easter")}});
    ExpectResumedAsItWas();

    Pick("christmas level 24");
    game().WaitFor("the challenge level", [] {
        const Level* level = Level::current();
        return level->mode() == LevelMode::HOLIDAY_CHALLENGE && level->state() == Level::State::GAME_ON;
    });
    EXPECT_EQ(saved().selectedChallengeDifficulty, 3);
    EXPECT_EQ(challenge().stepNumForLevel(), 4);
    EXPECT_FALSE(Level::current()->paused());
    const char* badgeText = Level::current()->badge() == LevelBadge::HARD ? "LevelTextHard"
        : Level::current()->badge() == LevelBadge::EXTREME                ? "LevelTextExtraHard"
                                                                          : "LevelTextRegular";
    EXPECT_EQ(game().TextOf(badgeText), StringManager::FormatString("gameScreenChallengeLevelFormat", 4));
    EXPECT_EQ(savedLevel(), 14) << "a challenge level leaves the saved level alone";

    game().Win();
    game().WaitFor("the challenge screen", [this] { return game().top() == "holidayChallengeScreen"; });
    EXPECT_TRUE(saved().didWinChallengeLevel);
}

TEST_F(HolidayChallengePlay, BesideTheWinterForestsFirsTheCounterShowsTheStepsOwnItem)
{
    Launch(16,
        Json::Object({{"communityCollection.enabled", true}, {"communityCollection.minimumLevel", 1},
            {"communityCollection.itemsInLevelWeights", Json::Array({0, 0, 0, 1})}}));
    game().Home();
    game().Restart(); // the app-open reply brings the community's sum
    game().Home();
    game().Play();
    game().WaitFor("the board", [] { return Level::current() && Level::current()->state() == Level::State::GAME_ON; });
    ASSERT_GT(CommunityCollectionManager::instance().currencyGeneratedCount(), 0);
    ASSERT_GT(challenge().currencyGeneratedCount(), 0);

    Player(game()).PickAll(ItemType::HOLIDAY_CHALLENGE_ITEMS, 1, [] { return challenge().currencyCollectCount(); });
    const Object& counter = *ScreenManager::instance().GetCurrentScreen()->object().Find("HolidayChallengeCounter");
    EXPECT_EQ(counter.Find("Icon")->Get<Image>()->picture(), HolidayChallengeIcons::StepIcon(1));
}

} // namespace
} // namespace rummage
