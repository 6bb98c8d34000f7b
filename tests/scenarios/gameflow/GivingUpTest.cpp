/*
 * Plays out the ways of leaving a level from the pause: resuming, confirming the loss, retrying,
 * and being thrown out by a restored profile. Tests start a level with StartAt, usually filling
 * the LostItemsHooks slots in its callback, and then call AskToQuit to reach the confirmation
 * popup. The LostItemsPanel in that popup asks the slots what is at stake and spreads the answers
 * over pages, which ConfirmButton turns until the level is given up. Slots must be cleared before
 * they are filled, since the features have put their own answers there. The last test needs no
 * popup and asks Defeat directly which revive to offer.
 */
#include "backend/cloud/SaveProgressManager.h"
#include "config/Config.h"
#include "economy/lives/LivesManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "features/events/crowns/CrownRushManager.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "gameflow/Defeat.h"
#include "gameflow/lostitems/LostItemsPanel.h"
#include "level/LevelHooks.h"
#include "level/board/Board.h"
#include "level/data/LevelManager.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileSuperBooster.h"
#include "tests/scenarios/gameflow/GameScreenTest.h"

namespace rummage {
namespace {

using testing::ElementsAre;

class GivingUp : public GameScreenTest {
protected:
    // Returns with the confirmation open and the level still paused beneath it, so changes made
    // afterwards to what is at stake need a Refresh of the panel.
    void AskToQuit()
    {
        game().Tap("PauseButton");
        TapIn("pause", "QuitButton");
        game().Until("levelQuitConfirmation");
    }
};

TEST_F(GivingUp, EveryWayIntoThePauseStopsTheLevelAndEveryWayOutResumesIt)
{
    StartAt(7);
    // Every pair holds a way in and a way out. The third goes in by sending the whole app to the
    // background and back, and comes out by cancelling the quit confirmation.
    const std::pair<std::function<void()>, std::function<void()>> ways[]{
        {[&] { game().Tap("PauseButton"); }, [&] { game().Tap("ResumeButton"); }},
        {[&] { game().Back(); }, [&] { game().Back(); }},
        {[&] { game().Pause(), game().Resume(); },
            [&] {
                game().Tap("QuitButton");
                TapIn("levelQuitConfirmation", "CancelButton");
            }},
    };
    for (const auto& [pause, resume] : ways) {
        pause();
        game().Until("pause");
        const float time = level().timeRemaining();
        game().Wait(1);
        // Exact equality is meant: a single frame of ticking during that second would already
        // show.
        EXPECT_EQ(level().timeRemaining(), time);
        resume();
        game().Wait(1);
        EXPECT_EQ(game().top(), "game");
        // A full second has passed since the way out, but part of it goes to closing the popups,
        // so half a second of play is enough.
        EXPECT_LT(level().timeRemaining(), time - 0.5f);
    }
}

TEST_F(GivingUp, APauseSwitchIsSavedAndReported)
{
    StartAt(7);
    game().Tap("PauseButton");
    game().Until("pause");
    for (const auto& [part, option] : {std::pair<std::string, std::string>{"Music", "music"}, {"Sound", "sfx"},
             {"Hints", "hints"}, {"Notifications", "notifications"}}) {
        const Json before = game().SavedProfile()["settings"];
        // The starting state is read from the icon, not assumed, so the expected icon and action
        // follow from it whichever way the switch stood.
        const bool wasOn = game().IsVisible(part + "IconOn");
        game().Tap(part + "Button");
        EXPECT_EQ(game().IsVisible(part + "IconOff"), wasOn);
        EXPECT_NE(game().SavedProfile()["settings"], before);
        // Taking the names also drains the events, so each round sees its own press alone. It must
        // come before EventNamed, which looks in the batch taken last.
        EXPECT_THAT(TakeEventNames(), ElementsAre("options"));
        EXPECT_EQ(EventNamed("options")["option"], option);
        EXPECT_EQ(EventNamed("options")["action"], wasOn ? "off" : "on");
    }
}

TEST_F(GivingUp, ARetryCostsALifeAndLeavingEarnsNothing)
{
    int losses = 0;
    StartAt(7, {}, [&] {
        // Emptying the slot first puts the counter in place of the feature's own handler.
        GameScreenHooks::levelLost.Clear("batRush");
        GameScreenHooks::levelLost.Fill("batRush", [&] { ++losses; });
    });
    // One life is just enough for the first retry and leaves none for the second.
    lives() = 1;
    AskToQuit();
    game().Tap("ConfirmButton");
    TapIn("levelFailed", "TryAgainButton");
    game().Play();
    EXPECT_THAT(TakeEventNames(), ElementsAre("levelEnded", "levelStarted"));
    EXPECT_EQ(EventNamed("levelEnded")["levelResult"], "aborted");
    EXPECT_EQ(game().SavedProfile()["lives"]["count"], 0);
    // The index counts from zero, so 6 is level 7 again: the retry has not moved the player on.
    EXPECT_EQ(level().index(), 6);

    AskToQuit();
    game().Tap("ConfirmButton");
    TapIn("levelFailed", "TryAgainButton");
    EXPECT_THAT(PopupManager::instance().stack().names(), testing::Contains("levelFailed")) << "with no life it stays";
    // The refused retry may have put other popups on top of this one. They are closed one at a
    // time until its close button can be reached.
    while (game().top() != "levelFailed")
        PopupManager::instance().Back();
    TapIn("levelFailed", "CloseButton");
    const Params earnings = AwaitEarnings();
    // The defaults here and below are the wrong answers, true and -1, so a parameter that was
    // never handed on fails the test too.
    EXPECT_FALSE(earnings.Get("levelCompleted", true));
    EXPECT_EQ(earnings.Get("stars", -1), 0);
    // The retry and the final leaving count as one loss each.
    EXPECT_EQ(losses, 2);
}

TEST_F(GivingUp, AnEarlyLevelIsLeftWithNoPopup)
{
    // Level 3 lies just below the minimum of 4, so confirming goes straight to the fade out and no
    // levelFailed popup has to be closed.
    StartAt(3, Json::Object({{"game.preGamePopup.minimumLevel", 4}}));
    AskToQuit();
    game().Tap("ConfirmButton");
    EXPECT_EQ(screen().state(), GameScreen::State::FADING_OUT);
    EXPECT_FALSE(AwaitEarnings().Get("levelCompleted", true));
}

TEST_F(GivingUp, EachPageOfLossesTakesOnePress)
{
    // A run of the first-try challenge is what a challenge's page puts at stake.
    const Json challenge = Json::Object({{"firstTryChallenge.enabled", true}, {"firstTryChallenge.minimumLevel", 1}});
    // The challenge has to be running before the level starts. The status is refreshed once so
    // that a new run can begin, and again so that the run just begun is taken in.
    StartAt(7, challenge, [] {
        FirstTryChallengeManager::instance().RefreshStatus();
        ASSERT_TRUE(FirstTryChallengeManager::instance().TryStartNewChallenge());
        FirstTryChallengeManager::instance().RefreshStatus();
        LostItemsHooks::streaks.Clear("pinataParty");
        LostItemsHooks::streaks.Fill("pinataParty", [] { return LostProgress{.isCounted = true}; });
        LostItemsHooks::items.Clear("weeklyChallenge");
        LostItemsHooks::items.Fill("weeklyChallenge", [] {
            return LostItem{LostItemsType::WEEKLY_CHALLENGE, "emoji:🔑", 2};
        });
        LostItemsHooks::items.Clear("decorationEvent");
        LostItemsHooks::items.Fill("decorationEvent", [] {
            return LostItem{LostItemsType::DECORATION_EVENT_ITEM, "emoji:🍋", 7};
        });
    });
    // Coins collected in the level are at stake as well; without them the list would have no Coin
    // entry.
    level().stats().coinsCollected = 5;
    AskToQuit();

    const auto panel = PopupManager::instance().GetCurrentPopup()->Bind<LostItemsPanel>("LostItemsPanel");
    std::vector<std::string> pictures;
    for (const Image* icon : panel->Bind("LostItems")->GetAllInChildren<Image>()) {
        // Entries keep the icons of other kinds as inactive children, so those must be passed
        // over.
        if (icon->object().isActiveInHierarchy())
            pictures.push_back(icon->picture());
    }
    EXPECT_THAT(pictures, ElementsAre("emoji:🔑", "emoji:🍋", "Coin", "Star")) << "three entries leave the life out";
    EXPECT_EQ(panel->itemsCount(), 5);

    // The order of the names is the order of the pages. A page counts as turned to when it stands
    // within one unit of the centre, and the second of waiting gives it time to slide there.
    for (const char* page : {"LoseChallenge", "LostItems", "LoseStreaks"}) {
        game().Wait(1);
        ASSERT_EQ(game().top(), "levelQuitConfirmation");
        EXPECT_NEAR(panel->Bind(page)->position().x, 0, 1) << page;
        game().Tap("ConfirmButton");
    }
    game().Until("levelFailed");
}

TEST_F(GivingUp, EachKindOfEntryShowsItsOwnIconAlone)
{
    // The icon of each kind, with the picture it shows when the feature gives none.
    const std::tuple<LostItemsType, const char*, const char*> kinds[] = {
        {LostItemsType::LIVES, "LivesIcon", "emoji:💔"},
        {LostItemsType::STARS, "StarIcon", "Star"},
        {LostItemsType::PEARLS, "PearlIcon", "model:pearl"},
        {LostItemsType::COINS, "CoinIcon", "Coin"},
        {LostItemsType::WEEKLY_CHALLENGE, "WeeklyChallenge", "model:weeklyStarfish"},
        {LostItemsType::TEAM_CHEST_KEYS, "TeamsChestIcon", "model:teamChestKey"},
        {LostItemsType::PICTURE_EVENT_ITEMS, "PictureEventIcon", "model:pictureBrick"},
        {LostItemsType::DECORATION_EVENT_ITEM, "DecorationEventIcon", "model:decorationEventItem"},
        {LostItemsType::WARMUP_EVENT_ITEM, "WarmUpChallengeIcon", "model:warmUpSnowflake"},
        {LostItemsType::COMMUNITY_COLLECTION_ITEM, "CommunityCollectionIcon", "model:communityCollectionTree"},
        {LostItemsType::HOLIDAY_CHALLENGE_ITEMS, "HolidayChallengeIcon", "model:holidayBell"},
        {LostItemsType::SUPER_BOOSTER, "SuperBoosterContainer", "model:meteor"},
        {LostItemsType::JUICE_BAR_ITEM, "JuiceBarIcon", "emoji:🥤"},
        {LostItemsType::SEASON_PASS_ITEM, "SeasonPassIcon", "emoji:🎟"},
        {LostItemsType::COLORING_PAGE_ITEMS, "ColoringPageIcon", "model:coloringPageEventItem"},
    };
    StartAt(7);
    AskToQuit();
    const auto panel = PopupManager::instance().GetCurrentPopup()->Bind<LostItemsPanel>("LostItemsPanel");
    for (const auto& [type, icon, picture] : kinds) {
        // One slot serves for all the kinds in turn, so the answer of the round before has to go
        // first.
        LostItemsHooks::items.Clear("juiceBar");
        // The kind is captured by value because the slot keeps the function beyond this round. The
        // item carries no picture, which makes the entry fall back on the default one.
        LostItemsHooks::items.Fill("juiceBar", [type] { return LostItem{type}; });
        // The panel was filled when the popup opened; it has to ask the slots again to see the new
        // item.
        panel->Refresh();
        game().Step();
        std::vector<std::string> shown;
        for (const Object* child : game().FindVisible("LoseItemElement1").front()->Find("Icons")->children()) {
            if (child->isActiveInHierarchy())
                shown.push_back(child->name() + "=" + child->GetInChildren<Image>()->picture());
        }
        // Matching the whole list also fails when a second icon is left on from the kind before.
        EXPECT_THAT(shown, ElementsAre(std::string(icon) + "=" + picture));
    }
}

TEST_F(GivingUp, TheSuperBoosterShowsItsChargeOrTheWinsStillToGo)
{
    // With no win count the booster is shown as charged. Otherwise the bar is wins divided by
    // target, so 3 of 5 gives 0.6, and it stops at 1 for 7 of 5 while the text still says "7/5". A
    // target of 0 must give a full bar and not a division by zero.
    struct Case {
        std::optional<int> wins, target;
        bool isCharged;
        float fill;
        const char* text;
    };
    const Case cases[] = {
        {{}, {}, true, 0, ""},
        {3, 5, false, 0.6f, "3/5"},
        {7, 5, false, 1, "7/5"},
        {2, 0, false, 1, "2/0"},
    };
    StartAt(7);
    AskToQuit();
    const auto panel = PopupManager::instance().GetCurrentPopup()->Bind<LostItemsPanel>("LostItemsPanel");
    for (const Case& c : cases) {
        LostItemsHooks::items.Clear("juiceBar");
        LostItemsHooks::items.Fill("juiceBar", [c] {
            return LostItem{LostItemsType::SUPER_BOOSTER, {}, c.wins, c.target};
        });
        panel->Refresh();
        game().Step();
        const Object* booster = game().FindVisible("LoseItemElement1").front()->Find("SuperBoosterContainer");
        ASSERT_TRUE(booster && booster->isActiveInHierarchy());
        EXPECT_EQ(booster->Find("ActiveContainer")->isActiveInHierarchy(), c.isCharged) << c.text;
        EXPECT_EQ(booster->Find("InactiveContainer")->isActiveInHierarchy(), !c.isCharged) << c.text;
        // The usual amount stays hidden, because the booster has a text of its own.
        EXPECT_FALSE(game().FindVisible("LoseItemElement1").front()->Find("AmountText")->isActiveInHierarchy());
        if (!c.isCharged) {
            EXPECT_FLOAT_EQ(booster->Find("ProgressFill")->Get<Graphic>()->fillAmount(), c.fill) << c.text;
            EXPECT_EQ(booster->Find("SuperBoosterAmountText")->Get<Text>()->text(), c.text);
        }
    }
}

TEST_F(GivingUp, AsTheFirstPageTheStreaksRunSoonButThePinataPartyWaitsForAWholeTurn)
{
    // Unlimited lives and the star rise at stake leave no items, so the streaks' page is the first.
    StartAt(7, {}, [] {
        for (const char* feature : {"crownRush", "winStreak", "pinataParty", "starRise"})
            LostItemsHooks::streaks.Clear(feature);
        LostItemsHooks::streaks.Fill(
            "winStreak", [] { return LostProgress{.isCounted = true, .illustration = "WinStreakProgressBar"}; });
        LostItemsHooks::streaks.Fill(
            "pinataParty", [] { return LostProgress{.isCounted = true, .illustration = "PinataPartyProgressBar"}; });
        LostItemsHooks::streaks.Fill(
            "starRise", [] { return LostProgress{.isCounted = true, .illustration = "LoseStarRise"}; });
        // The names are gathered before anything is cleared, so that the list of slots does not
        // change while it is being walked.
        std::vector<std::string_view> items;
        for (const auto& ask : LostItemsHooks::items)
            items.push_back(ask.name);
        for (const std::string_view item : items)
            LostItemsHooks::items.Clear(item);
    });
    LivesManager::instance().GiveUnlimitedLives(30);
    LivesManager::instance().TryToTakeOneLife();
    AskToQuit();
    const auto panel = PopupManager::instance().GetCurrentPopup()->Bind<LostItemsPanel>("LostItemsPanel");
    panel->Refresh();
    const auto speeds = [&] {
        std::vector<std::string> running;
        // A speed of 0 means the animation is still held back. The speed is written with six
        // decimals, hence the "1.000000" in the expected lists.
        for (const char* name : {"LoseWinStreak", "LosePinataParty", "LoseStarRise"})
            running.push_back(name + ("=" + std::to_string(panel->Bind<Animator>(name)->speed())));
        return running;
    };
    game().Wait(0.35f);
    EXPECT_THAT(speeds(), ElementsAre("LoseWinStreak=1.000000", "LosePinataParty=0.000000", "LoseStarRise=1.000000"));
    // The two looks fall about 0.35 and 0.7 seconds after the refresh, so the pinata party has to
    // start between them while the others already run at the first.
    game().Wait(0.35f);
    EXPECT_THAT(speeds(), ElementsAre("LoseWinStreak=1.000000", "LosePinataParty=1.000000", "LoseStarRise=1.000000"));
}

TEST_F(GivingUp, TheCrownsStandAsideForTheWinStreakAndTheStarRiseButNotForThePinataParty)
{
    struct Case {
        const char* name;
        int crowns;
        std::vector<std::string> alsoAtStake;
        bool isChallengeLevel;
        /// The illustrations on the streaks' page, those in the frame after its name.
        std::vector<std::string> shown;
        /// The crowns' tier that shows; 0 for none.
        int tier;
        /// The presses that turn a page before the last one gives the level up.
        int turns;
    };
    const Case cases[] = {
        {"crowns alone", 2, {}, false, {"CrownLostItems"}, 2, 1},
        // The win streak opens no page of its own: the crowns, hidden, still bring it.
        {"with the win streak", 2, {"winStreak"}, false, {"LoseStarRiseWinStreak/LoseWinStreak"}, 0, 1},
        {"with the star rise", 2, {"starRise"}, false, {"LoseStarRiseWinStreak/LoseStarRise"}, 0, 1},
        {"with the bats", 3, {"pinataParty"}, false, {"CrownLostItems", "LosePinataParty"}, 3, 1},
        {"with all three", 1, {"winStreak", "pinataParty", "starRise"}, false,
            {"LoseStarRiseWinStreak/LoseWinStreak", "LoseStarRiseWinStreak/LoseStarRise", "LosePinataParty"}, 0, 1},
        {"the win streak without crowns", 0, {"winStreak"}, false, {"LoseStarRiseWinStreak/LoseWinStreak"}, 0, 0},
        {"in a holiday challenge level", 2, {"starRise"}, true, {}, 0, 1},
    };
    // As the features answer: the win streak counts but opens no page.
    const std::map<std::string, LostProgress> fakes{
        {"winStreak", {.opensPage = false, .isCounted = true, .illustration = "WinStreakProgressBar"}},
        {"pinataParty", {.illustration = "PinataPartyProgressBar"}},
        {"starRise", {.isCounted = true, .illustration = "LoseStarRise"}}};
    // StartAt launches a new game for every case, so slots, crowns and profile do not carry over
    // from one to the next.
    for (const Case& c : cases) {
        StartAt(40, Json::Object({{"crownRush.unlockLevel", 3}}), [&] {
            Profile::instance().progress().crownRushIntroShown = true;
            for (const auto& [feature, fake] : fakes) {
                // All three features are silenced in each case, and those named in the case then
                // get their fake answer. A feature left out has an empty slot and puts nothing at
                // stake.
                LostItemsHooks::streaks.Clear(feature);
                if (std::ranges::find(c.alsoAtStake, feature) != c.alsoAtStake.end())
                    LostItemsHooks::streaks.Fill(feature, [fake] { return fake; });
            }
            // Two slots work together here: the first makes the level itself a challenge level,
            // the second gives the page that shows its loss. The 39 is the zero-based index of
            // level 40.
            if (c.isChallengeLevel) {
                LevelHooks::challengeLevels.Clear("holidayChallenge");
                LevelHooks::challengeLevels.Fill("holidayChallenge", [] {
                    return ChallengeLevel{LevelManager::instance().GetProperties(39, LevelDifficulty::NORMAL), 4};
                });
                LostItemsHooks::challengeLevels.Clear("holidayChallenge");
                LostItemsHooks::challengeLevels.Fill("holidayChallenge",
                    [] { return LostChallengeLevel{.page = {.illustration = "HolidayChallengeLostPage"}}; });
            }
        });
        ASSERT_EQ(level().isChallengeLevel(), c.isChallengeLevel) << c.name;
        // The crowns are set before the popup opens, since the panel reads them when it is first
        // filled.
        CrownRushManager::instance().CheatSetLevel(c.crowns);
        AskToQuit();
        const auto panel = PopupManager::instance().GetCurrentPopup()->Bind<LostItemsPanel>("LostItemsPanel");
        std::vector<std::string> shown;
        const Ref<Object> page = panel->Bind("LoseStreaks");
        // Lists what the page holds, whether or not it is visible at this moment. A page that is
        // not in use counts as empty. The frame itself is left out and its children are listed
        // under its name, as in "LoseStarRiseWinStreak/LoseStarRise".
        for (const Object* illustration :
            page->isActiveInHierarchy() ? page->Find("Streaks")->children() : std::vector<Object*>{}) {
            if (illustration->name() != "LoseStarRiseWinStreak")
                shown.push_back(illustration->name());
            for (const Object* framed :
                illustration->name() == "LoseStarRiseWinStreak" ? illustration->children() : std::vector<Object*>{})
                shown.push_back("LoseStarRiseWinStreak/" + framed->name());
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        int tier = 0;
        for (int i = 1; i <= 3; ++i) {
            const Ref<Object> icon = panel->Find("Tier0" + std::to_string(i) + "Icon");
            // A tier's icon may not exist at all, and one on a page that is not in use does not
            // count. If several were on, the highest tier would win.
            if (icon && icon->isActiveInHierarchy() && page->isActiveInHierarchy())
                tier = i;
        }
        EXPECT_EQ(tier, c.tier) << c.name;
        EXPECT_EQ(panel->Bind("LoseHolidayChallenge")->isActiveInHierarchy(), c.isChallengeLevel) << c.name;

        // Each press turns a page; on the last one, what it holds is on screen, and the next press gives up.
        int turns = 0;
        // The break skips the increment, so the press that gives up is not counted: with one turn,
        // the first press raises the count to 1 and the second closes the popup. The limit keeps a
        // popup that never closes from looping forever; it ends with 4, which no case expects.
        for (; turns <= 3; ++turns) {
            // The part after the slash is the object's own name. A name without a slash stays
            // whole, because npos plus 1 wraps round to 0.
            for (const std::string& illustration : turns == c.turns ? c.shown : std::vector<std::string>{})
                EXPECT_TRUE(panel->Bind(illustration.substr(illustration.rfind('/') + 1))->isActiveInHierarchy())
                    << c.name;
            TapIn("levelQuitConfirmation", "ConfirmButton");
            game().Wait(1);
            if (game().top() != "levelQuitConfirmation")
                break;
        }
        EXPECT_EQ(turns, c.turns) << c.name;
    }
}

TEST_F(GivingUp, TheSuperBoosterStreakIsListedAndThenLost)
{
    StartAt(40, Json::Object({{"superBooster.levelsToActivate", 5}, {"superBooster.streakMode", true}}));
    // A reference into the live profile, so the check at the end reads what the loss has done to
    // it.
    ProfileSuperBooster& streak = Profile::instance().superBooster();
    streak.isStartPopupShown = true;
    streak.winsCounter = 3;
    AskToQuit();
    // The charge must be the first entry, and it shows the 3 wins set above against the 5 the
    // config asks for.
    EXPECT_EQ(game().TextOf("LoseItemElement1"), "3/5");
    game().Tap("ConfirmButton");
    game().Until("levelFailed");
    EXPECT_EQ(streak.winsCounter, 0);
}

TEST_F(GivingUp, ARestoredProfileEndsThePausedLevelAndTimeRunsAgain)
{
    StartAt(7);
    AskToQuit();
    // The event is raised by hand, so the screen reacts as after a real sync with restored data,
    // without any server.
    SaveProgressManager::OnSyncFinished.Raise(true, {.isDataRestored = true});
    EXPECT_FALSE(screen().isActive());
    EXPECT_FALSE(PopupManager::instance().showing());
    // Leaving must also clear the items away, and the time scale checked next must not stay as the
    // pause left it.
    EXPECT_EQ(level().board().count(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GivingUp, TheOfferFollowsThePaidRevivesAndTheOneFreeRevive)
{
    StartAt(7);
    Config& config = Config::instance();
    LevelStats& stats = level().stats();
    // Revives won by video are not paid for. Counted apart, the time gives 2 - 1 = 1 and the full
    // collector 2; unified, the two kinds are added up before the video is taken off, 2 + 2 - 1 =
    // 3.
    stats.timeUpRevives = stats.collectorFullRevives = 2;
    stats.timeUpVideoRevives = 1;
    config.SetValue("game.isUnifiedRevivesEnabled", false);
    EXPECT_EQ(Defeat::TIME_UP.CountPaidRevives(stats), 1);
    EXPECT_EQ(Defeat::COLLECTOR_FULL.CountPaidRevives(stats), 2);
    config.SetValue("game.isUnifiedRevivesEnabled", true);
    EXPECT_EQ(Defeat::TIME_UP.CountPaidRevives(stats), 3);

    config.SetValue("game.isFreeOOTandOOSEnabled", true);
    // The level played is 7, so a maximum of 6 rules the free revive out, while 7 still includes
    // it.
    config.SetValue("game.freeOOTandOOSMaxLevel", 6);
    EXPECT_STREQ(Defeat::TIME_UP.ChooseOffer(false), "timeUp");
    config.SetValue("game.freeOOTandOOSMaxLevel", 7);
    EXPECT_STREQ(Defeat::TIME_UP.ChooseOffer(false), "timeUpFreePopup");
    // A challenge level is offered only what is paid for.
    EXPECT_STREQ(Defeat::COLLECTOR_FULL.ChooseOffer(true), "collectorFull");
    // The free revive is given once for both kinds of defeat, so this one flag brings back the
    // paid offer.
    Profile::instance().player().isFreeOOMorOOSshown = true;
    EXPECT_STREQ(Defeat::COLLECTOR_FULL.ChooseOffer(false), "collectorFull");
}

} // namespace
} // namespace rummage
