// Every window that counts an event's or a sale's time down, left open till past the end of what it counts: it leads
// away, says that its event has ended, or offers the next try that it counted down to, and never shows a count at
// nought or below. Add a row for a new one.
#include "app/windows/Panel.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "features/events/challenges/dailybonus/DailyBonusPopupElement.h"
#include "features/events/common/Countdown.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teams/TeamsManager.h"
#include "home/MainScreen.h"
#include "level/tutorials/DismissibleOverlay.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/events/ProfileDailyBonus.h"
#include "profile/events/ProfileRaces.h"
#include "tests/driver/Driver.h"
#include "tests/driver/EndedEvents.h"
#include "tests/driver/EveryFeature.h"

#include <gmock/gmock.h>

#include <regex>

namespace rummage {
namespace {

/// Every feature has unlocked by then.
constexpr int LEVEL = 45;
/// Beyond two answers of the server, for a window to notice that its event has ended and to leave.
constexpr float SECONDS_TO_NOTICE = 8;

/// The weekend: the sales and events from Friday to Monday, the passes from Friday, the holiday season's events.
const DateTime SATURDAY(2026, 12, 19, 12, 0, 0);
/// Midweek: the win-streak tournament from Wednesday, and the pick-one sale on the day before its Friday.
const DateTime THURSDAY(2026, 12, 17, 12, 0, 0);
const DateTime TUESDAY(2026, 12, 15, 12, 0, 0);
/// The star sale's week, which begins on a Monday every other week.
const DateTime STAR_SALE_WEEK(2026, 12, 22, 12, 0, 0);
/// The last day of the year's album, the next one following at midnight.
const DateTime NEW_YEARS_EVE(2026, 12, 31, 12, 0, 0);

/// Founds a team of the player's own, for the team chest and the team's sale.
void FoundATeam(Driver& game)
{
    game.WaitFor("the team service", [] {
        const TeamsManager* teams = TeamsManager::existing();
        return teams && teams->status() == TeamsStatus::ACTIVE && TeamsManager::userLightId() != 0;
    });
    Tracked owner;
    bool answered = false;
    TeamsManager::instance().CreateTeam(
        "Diggers", "We dig", 3, 0, false, {owner, [&answered](int) { answered = true; }});
    game.WaitFor("the new team", [&answered] { return answered; });
    game.WaitFor("the team chest", [] { return TeamChestManager::instance().IsTeamChestActive(); });
}

/// Starts a run of the first-try challenge, its explanations seen, as a player does from its start popup.
void StartAFirstTryRun(Driver& game)
{
    ASSERT_TRUE(FirstTryChallengeManager::instance().TryStartNewChallenge());
    FirstTryChallengeManager::instance().RefreshStatus();
    ProfileFirstTryChallenge& saved = FirstTryChallengeManager::entry();
    saved.isTutorialShown = saved.playersSearchShown = true;
    game.Wait(1);
}

/// Loses a first-try run, its result seen: the challenge waits out the cooldown before the next try.
void LoseAFirstTryRun(Driver& game)
{
    StartAFirstTryRun(game);
    FirstTryChallengeManager& challenge = FirstTryChallengeManager::instance();
    challenge.OnLevelLost(true);
    challenge.MarkShowResults();
    challenge.RefreshStatus();
    game.Wait(1);
    ASSERT_EQ(challenge.status(), FirstTryChallengeStatus::COOLDOWN);
}

/// Takes today's daily bonus, so that the popup counts down to tomorrow's.
void ClaimTheDailyBonus(Driver& game)
{
    if (game.top() == "dailyBonus") {
        game.Back();
        game.Wait(2);
    }
    DailyBonusManager& bonus = DailyBonusManager::instance();
    ASSERT_TRUE(bonus.hasRewardsPending());
    bonus.Claim(DailyBonusManager::isWeekdayBased() ? DailyBonusManager::TodayIndex()
                                                    : DailyBonusManager::profile().daysCollected() % 7);
    ASSERT_FALSE(bonus.hasRewardsPending());
}

/// Plays the cards shuffle a moment ago, so that its next try waits for the reset of the day.
void PlayTheCardsShuffle(Driver& game)
{
    CardsShuffleManager::entry().lastTimePlayed = Clock::now();
    CardsShuffleManager::instance().RefreshStatus(true);
    game.Wait(1);
    ASSERT_EQ(CardsShuffleManager::instance().status(), CardsShuffleStatus::COOLDOWN);
}

void ShowTheAlbumTab(Driver& game)
{
    game.Home();
    MainScreen::instance().SetPanel(MainScreen::PanelType::COLLECTIBLES);
    game.Wait(2);
}

Object* TheAlbumTab(Object&)
{
    return &MainScreen::instance().GetPanel(MainScreen::PanelType::COLLECTIBLES)->object();
}

/// Whether the button named so is there to tap.
template <const char* NAME>
bool Shows(Object& window)
{
    const Object* button = window.Find(NAME);
    return button && button->isActiveInHierarchy();
}

constexpr char START_BUTTON[] = "StartButton";
constexpr char PLAY_BUTTON[] = "PlayButton";

/// Whether a day waits to be claimed.
bool OffersADay(Object& window)
{
    return std::ranges::any_of(window.GetAllInChildren<DailyBonusPopupElement>(), [](const auto* day) {
        return day->state() == DailyBonusPopupElement::State::CURRENT_PRE_DELAY
            || day->state() == DailyBonusPopupElement::State::CURRENT_IDLE;
    });
}

/// A window, the moment at which what it counts runs, and what that needs besides. Some must leave; one whose wait
/// for a next try ends stays and offers the try; one that counts only some of a larger window names that part.
struct Row {
    const char* id;
    DateTime now = SATURDAY;
    void (*prepare)(Driver&) = nullptr;
    bool leaves = false;
    bool (*offersAgain)(Object& window) = nullptr;
    Object* (*part)(Object& window) = nullptr;

    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.id; }
};

/// The windows that count with a Countdown, on a day on which what they count runs.
const Row ROWS[] = {
    {"pearlChallengeRedesign"},
    {"pearlChallengeRedesignStart"},
    {"starRiseStartedPopup"},
    {"starRiseScreen"},
    {"communityCollectionStart"},
    {"communityCollectionScreen"},
    {"holidayChallengeChristmasStart"},
    {"pinataPartyStartPopup"},
    {.id = "juiceBarStartPopup", .now = TUESDAY, .leaves = true},
    {"juiceBarScreen", TUESDAY},
    {"warmUpChallengeSnowPopup"},
    {"pictureEventStart"},
    {"pictureEventScreen"},
    {"coloringPageStartPopup"},
    {"decorationEventStart"},
    {"winStreakStarted", THURSDAY},
    {"winStreakScreen", THURSDAY},
    {"seasonPassScreen"},
    {"levelPassScreen"},
    {"teamChestStarted", TUESDAY, FoundATeam},
    {"teamsChest", TUESDAY, FoundATeam},
    {"teamsSale", TUESDAY, FoundATeam},
    {"generalStoreSalePopup"},
    {"flashSaleGeneralStoreSalePopup"},
    {"endlessSale"},
    {"customEndlessSale"},
    {"chainSale"},
    {"pickOneSale", THURSDAY},
    {"foodTruckSalePopup"},
    {"mixAndMatchSaleScreen"},
    {"starTournamentStarted", TUESDAY},
    {"starTournamentScreen", TUESDAY},
    {"noLossRaceStart"},
    {"noLossRace"},
    {"collectiblesStartPopup"},
    {"cardsShuffleStart"},
    {"starSalePopup", STAR_SALE_WEEK},
    {.id = "firstTryChallengeStart", .offersAgain = Shows<START_BUTTON>},
    {.id = "firstTryChallengeCooldown", .prepare = LoseAFirstTryRun, .leaves = true},
    {.id = "firstTryChallenge", .prepare = StartAFirstTryRun, .leaves = true},
    {.id = "dailyBonus", .prepare = ClaimTheDailyBonus, .offersAgain = OffersADay},
    {.id = "cardsShuffleChristmasScreen", .prepare = PlayTheCardsShuffle, .offersAgain = Shows<PLAY_BUTTON>},
    {.id = "mainScreen", .now = NEW_YEARS_EVE, .prepare = ShowTheAlbumTab, .part = TheAlbumTab},
    {"pinataPartyScreen"},
    {"coloringPageScreen"},
    {"holidayChallengeScreen"},
    {.id = "seasonalSaleParty", .now = NEW_YEARS_EVE, .leaves = true},
};

/// The open window of that id, or none once it has gone.
Object* OpenWindow(const std::string& id)
{
    if (Popup* popup = PopupManager::instance().GetPopup(id); popup && popup->object().isActiveInHierarchy())
        return &popup->object();
    Screen* screen = ScreenManager::instance().GetCurrentScreen();
    return screen && ScreenManager::instance().currentScreenName() == id ? &screen->object() : nullptr;
}

/// The longest that a countdown shown in the window has to run.
TimeSpan LongestCountdown(Object& window)
{
    TimeSpan longest;
    for (const Countdown* countdown : window.GetAllInChildren<Countdown>()) {
        const auto left = countdown->timeLeft();
        if (countdown->object().isActiveInHierarchy() && left)
            longest = std::max(longest, *left);
    }
    return longest;
}

/// A time that has run out, as a timer of the window's own would show it: "00:00", "00:00:00" or below nought.
bool IsNoughtOrLess(const std::string& shown)
{
    static const std::regex NOUGHT("-\\d.*[:dhms].*|(00:)+00");
    return std::regex_match(shown, NOUGHT);
}

/// Whether an explanation stands over the window.
bool IsExplaining(Object& window)
{
    for (const DismissibleOverlay* overlay : window.GetAllInChildren<DismissibleOverlay>()) {
        if (overlay->object().isActiveInHierarchy() && overlay->IsShowing())
            return true;
    }
    return false;
}

/// Puts away the explanation that a first visit shows, which the window would otherwise wait for.
void PutExplanationAway(Driver& game, Object& window)
{
    for (int tries = 0; tries < 10 && IsExplaining(window); ++tries) {
        game.Back();
        game.Wait(1);
    }
    ASSERT_FALSE(IsExplaining(window)) << "the explanation stays";
}

class AWindowLeftOpen : public testing::TestWithParam<Row> {
protected:
    const Row& row() const { return GetParam(); }

    Driver game{{.profile = PlayerAtLevel(LEVEL), .now = row().now, .config = EveryFeatureOn()}};
};

TEST_P(AWindowLeftOpen, PastItsEndLeadsAwayOrSaysItEnded)
{
    // A won level unlocks the sales; the features that ask the server have their answers a few seconds on.
    game.Home();
    game.Play();
    game.Win();
    game.Home();
    game.Wait(5);
    if (row().prepare)
        row().prepare(game);
    const std::string id = row().id;
    if (game.top() != id)
        game.Show(id);
    game.Wait(2);
    ASSERT_EQ(game.top(), id);
    PutExplanationAway(game, *OpenWindow(id));
    ASSERT_EQ(game.top(), id);
    const auto part = [this, &id]() -> Object* {
        Object* window = OpenWindow(id);
        return window && row().part ? row().part(*window) : window;
    };
    const TimeSpan longest = LongestCountdown(*part());
    ASSERT_GT(longest, TimeSpan()) << "nothing counts down";

    game.Skip(longest.totalSeconds() + 1);
    game.Wait(SECONDS_TO_NOTICE);
    EXPECT_THAT(CountdownsOnEndedEvents(game), testing::IsEmpty());
    if (row().leaves) {
        EXPECT_EQ(OpenWindow(id), nullptr) << "the window stays on what has ended";
    }
    if (row().offersAgain) {
        ASSERT_EQ(game.top(), id) << "the window left instead of offering the next try";
        EXPECT_TRUE(row().offersAgain(*OpenWindow(id))) << "the next try is not offered";
    }
    if (Object* shown = part()) {
        for (const Text* text : shown->GetAllInChildren<Text>()) {
            if (text->object().isActiveInHierarchy()) {
                EXPECT_FALSE(IsNoughtOrLess(text->text())) << text->object().path() << ": " << text->text();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, AWindowLeftOpen, testing::ValuesIn(ROWS), [](const auto& info) { return info.param.id; });

} // namespace
} // namespace rummage
