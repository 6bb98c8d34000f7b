// Every window that counts an event's or a sale's time down, or sells what ends with one, left open till past that end:
// it leads away, says that its event has ended, or offers the next try that it counted down to, and never shows a count
// at nought or below. Add a row for a new one.
#include "app/strings/StringManager.h"
#include "app/windows/Panel.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "features/events/challenges/dailybonus/DailyBonusPopupElement.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/common/Countdown.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/juicebar/JuiceBarOrderElement.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "features/passes/level/LevelPassManager.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/sales/offers/foodtruck/FoodTruckSaleManager.h"
#include "features/sales/storesales/general/GeneralStoreSaleManager.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teams/TeamsManager.h"
#include "game/EveryFeature.h"
#include "home/MainScreen.h"
#include "level/tutorials/DismissibleOverlay.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/events/ProfileDailyBonus.h"
#include "profile/events/ProfileJuiceBar.h"
#include "profile/events/ProfileRaces.h"
#include "profile/passes/ProfilePasses.h"
#include "profile/sales/ProfileOfferSales.h"
#include "tests/driver/Driver.h"
#include "tests/driver/EndedEvents.h"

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
/// The midweek coin sale, six hours long, inside the winter season's bonus, which runs on to 2 January.
const DateTime COIN_SALE_INSIDE_THE_SEASON(2026, 12, 31, 10, 46, 0);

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
    bonus.MarkClaim();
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

/// Swipes the home screen to that tab.
template <MainScreen::PanelType TAB>
void ShowTheTab(Driver& game)
{
    game.Home();
    MainScreen::instance().SetPanel(TAB);
    game.Wait(2);
}

template <MainScreen::PanelType TAB>
Object* TheTab(Object&)
{
    return &MainScreen::instance().GetPanel(TAB)->object();
}

/// The time passes with a failed payment's message over the window, as after a payment that the store has put off; the
/// player then puts the message away, and the window comes back from under it.
void PassUnderAFailedPayment(Driver& game, double seconds)
{
    ShowAFailedPayment();
    game.Wait(1);
    ASSERT_EQ(game.top(), "purchaseFailed");
    game.Skip(seconds);
    game.Back();
}

/// The food truck offers its first cards for sale, in the popup made anew for them.
void OfferTheFoodTrucksCards(Driver& game)
{
    ASSERT_EQ(FoodTruckSaleManager::instance().status(), FoodTruckSaleStatus::ACTIVE);
    Profile::instance().foodTruckSale().currentSaleNum = 1;
    game.Show("foodTruckSalePopup");
    game.Wait(1);
}

/// The player opens the store's sheet for a card, leaves it open past the sale's end, and then pays.
void PayForACardPastItsEnd(Driver& game, double seconds)
{
    game.Tap("SaleCard01/BuyButton");
    game.WaitFor("the store's sheet", [&game] { return game.CanTap("TestStoreSheet/BuyButton"); });
    game.Skip(seconds);
    game.Wait(1);
    game.Tap("TestStoreSheet/BuyButton");
}

/// The level pass's first tier completed and seen, so that the pass leaves premium rewards to sell once it ends.
void CompleteALevelPassTier(Driver& game)
{
    ProfileLevelPass& saved = Profile::instance().levelPass();
    ASSERT_TRUE(saved.isEventRunning);
    saved.levelsCompleted = saved.lastLevelProgressShown = LevelPassManager::LEVELS_PER_TIER;
    saved.isScreenShownAfterFirstTierFinished = true;
    game.Wait(1);
}

/// The clocks jump past the end of a pass with a tier reached: home plays its end out and offers what it left, one
/// last time.
void PastThePassTo(Driver& game, TimeSpan toEnd, const std::string& lastChance)
{
    game.Skip(toEnd.totalSeconds() + 60);
    game.Home([&] { return game.top() == lastChance; });
    ASSERT_EQ(game.top(), lastChance);
}

void IntoTheSeasonsLastChance(Driver& game)
{
    SeasonPassManager& season = SeasonPassManager::instance();
    season.AddTokens(65);
    season.UpdateLastProgressShown();
    PastThePassTo(game, season.timeRemaining(), "seasonPassSaleLastChancePopup");
}

void IntoTheLevelPassLastChance(Driver& game)
{
    CompleteALevelPassTier(game);
    PastThePassTo(game, LevelPassManager::instance().timeRemaining(), "levelPassSaleLastChancePopup");
}

/// What the ordinary offers of the passes last, which show no count of their own.
TimeSpan TheSeasonsTime()
{
    return SeasonPassManager::instance().timeRemaining();
}

TimeSpan TheLevelPassTime()
{
    return LevelPassManager::instance().timeRemaining();
}

/// The coin sale's own time, inside a season whose bonus, and clock, its popup shows.
TimeSpan TheCoinSalesTime()
{
    return GeneralStoreSaleManager::instance().timeRemaining();
}

/// The store's page of the starter sale, beside the home tab in view: a player past the treasure sale's level has
/// that for the current sale after the starter sale has ended. None once the page has gone.
Object* TheStarterSaleInTheStore(Object&)
{
    return MainScreen::instance().GetPanel(MainScreen::PanelType::STORE)->object().Find("segmented starter");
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

Object* OpenWindow(const std::string& id);

// The windows with a timer of their own beside their event's: each counts a part of the window down.

/// Goal items count double for a while, as a reward gives them, and a level begun in that while is left unwon: it
/// would have counted double to its end, which the period may outlast.
void DoubleTheWeeklyItems(Driver& game)
{
    ASSERT_TRUE(WeeklyChallengeManager::instance().IsChallengeActive());
    WeeklyChallengeManager::instance().GiveDoubleItemsReward(30);
    game.Play();
    game.Home();
    game.Wait(1);
}

Object* TheDoubleItemsBadge(Object& window)
{
    return window.Find("DoubleWeeklyAmountContainer")->parent();
}

/// Invited friends earn double for two hours more.
void DoubleTheInviteRewards(Json& config)
{
    config.Set("inviteFriends.doubleRewardsEndTime", "20261219140000");
}

template <const char* NAME>
Object* Named(Object& window)
{
    return window.Find(NAME);
}

constexpr char MISSIONS_PANEL[] = "MissionsPanel";
constexpr char KEY_HOLDER[] = "HolidayChallengeEasterKeyHolder";
constexpr char GRAND_DAY[] = "Day7";

/// The slot of the order that the bar hurries.
int g_hurriedSlot = 0;

Object* TheHurriedOrder(Object& window)
{
    return window.Find("MissionCard0" + std::to_string(g_hurriedSlot + 1));
}

/// An order on the bar takes a speed bonus of a few minutes.
void HurryAnOrder(Driver& game)
{
    JuiceBarManager::entry().currentTutorialState = JuiceBarTutorialState::DONE;
    game.Show("juiceBarScreen");
    game.Wait(3);
    auto& orders = JuiceBarManager::entry().currentOrders;
    const auto order = std::ranges::find_if(orders, [](const auto& slot) { return slot.has_value(); });
    ASSERT_NE(order, orders.end()) << "no order on the bar";
    (*order)->isSpeedBonus = true;
    (*order)->speedBonusEndTime = Clock::utcNow().AddMinutes(5);
    (*order)->isExpiredAnimationShown = false;
    g_hurriedSlot = static_cast<int>(order - orders.begin());
    TheHurriedOrder(*OpenWindow("juiceBarScreen"))
        ->Get<JuiceBarOrderElement>()
        ->SetState(JuiceBarOrderElement::State::IN);
    game.Wait(2);
}

/// Puts the current step's level aside, as the player does who leaves it for later.
void KeepALevelForLater(Driver& game)
{
    HolidayChallengeManager::instance().SaveChallengeStep(true);
    ASSERT_TRUE(HolidayChallengeManager::instance().IsSavedChallengeAvailable());
    game.Wait(1);
}

/// Claims the grand day in the popup, so that it counts down to the next week's first.
void ClaimTheGrandDay(Driver& game)
{
    ProfileDailyBonus& saved = DailyBonusManager::profile();
    saved.setDaysCollected(6);
    saved.lastCollected = Clock::now().AddDays(-1);
    if (game.top() != "dailyBonus")
        game.Show("dailyBonus");
    game.WaitFor("the grand day", [&game] { return game.CanTap(GRAND_DAY); });
    game.Wait(1.5);
    game.Tap(GRAND_DAY);
    // The grand day's gift holds several rewards, which its chest hands out tap by tap, and records the day with them.
    game.WaitFor("the chest", [&game] { return game.IsVisible("RewardOverlayDailyBonusChest"); });
    game.WaitFor("the chest emptied", [&game] {
        game.TapAt({270, 585});
        return !game.IsVisible("RewardOverlayDailyBonusChest");
    });
    ASSERT_FALSE(DailyBonusManager::instance().hasRewardsPending());
    game.Wait(2);
}

/// Starts a no-loss race, as its start popup does.
void StartANoLossRace(Driver& game)
{
    ASSERT_TRUE(NoLossRaceManager::instance().TryStartNewRace());
    NoLossRaceManager::instance().RefreshStatus(true);
    ASSERT_EQ(NoLossRaceManager::instance().status(), NoLossRaceStatus::ACTIVE);
    game.Wait(1);
}

/// The pre-game popup shows the no-loss race's panel only while no first-try challenge applies.
void NoFirstTryChallenge(Json& config)
{
    config.Set("firstTryChallenge.enabled", false);
}

constexpr char FIRST_TRY_PANEL[] = "FirstTryChallengeStartGameInfo";

/// Whether the first-try panel invites the player to start, no longer saying that a next try waits.
bool InvitesToStart(Object& window)
{
    const Object* start = window.Find("FirstTryChallengeStartGameInfo/StartButton");
    const Object* header = window.Find("FirstTryChallengeStartGameInfo/StartRaceContainer/HeaderSubText");
    return start && start->isActiveInHierarchy() && header
        && header->Get<Text>()->text() != StringManager::GetString("firstTryChallengePreGamePopupCooldown");
}
constexpr char NO_LOSS_PANEL[] = "NoLossRaceStartGameInfo";

/// Whether the next week's first day waits to be claimed, and the grand day no longer counts down to it.
bool OffersTheNextWeek(Object& window)
{
    const Object* line = window.Find("Day7/NextRewardTimer");
    return OffersADay(window) && line && !line->isActiveInHierarchy();
}

/// A window, the moment at which what it counts runs, and what that needs besides. Some must leave; one whose wait
/// for a next try ends stays and offers the try; one that counts only some of a larger window names that part, which
/// may leave the window; one that shows no count says how long what it offers lasts. The time passes with the window
/// on top, unless the row says how.
struct Row {
    const char* id;
    DateTime now = SATURDAY;
    void (*prepare)(Driver&) = nullptr;
    bool leaves = false;
    bool (*offersAgain)(Object& window) = nullptr;
    Object* (*part)(Object& window) = nullptr;
    TimeSpan (*lasts)() = nullptr;
    void (*pass)(Driver&, double seconds) = nullptr;
    void (*configure)(Json& config) = nullptr;
    int level = LEVEL;
    /// The test's name, where two rows look at one window.
    const char* name = nullptr;

    std::string testName() const { return name ? name : id; }
    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.testName(); }
};

/// A window that its end finds under a failed payment's message, and that must close as it comes back.
Row UnderAnother(const char* id, const char* name, DateTime now = SATURDAY, void (*prepare)(Driver&) = nullptr,
    TimeSpan (*lasts)() = nullptr)
{
    return {.id = id,
        .now = now,
        .prepare = prepare,
        .leaves = true,
        .lasts = lasts,
        .pass = PassUnderAFailedPayment,
        .name = name};
}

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
    {.id = "generalStoreSalePopup",
        .now = COIN_SALE_INSIDE_THE_SEASON,
        .leaves = true,
        .lasts = TheCoinSalesTime,
        .name = "generalStoreSaleInsideASeason"},
    {.id = "flashSaleGeneralStoreSalePopup",
        .now = COIN_SALE_INSIDE_THE_SEASON,
        .leaves = true,
        .lasts = TheCoinSalesTime,
        .name = "flashSaleGeneralStoreSaleInsideASeason"},
    {"endlessSale"},
    {"customEndlessSale"},
    {"chainSale"},
    {"pickOneSale", THURSDAY},
    {.id = "foodTruckSalePopup", .leaves = true},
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
    {.id = "mainScreen",
        .now = NEW_YEARS_EVE,
        .prepare = ShowTheTab<MainScreen::PanelType::COLLECTIBLES>,
        .part = TheTab<MainScreen::PanelType::COLLECTIBLES>},
    {"pinataPartyScreen"},
    {.id = "pinataPartySalePopup", .leaves = true},
    {"coloringPageScreen"},
    {"holidayChallengeScreen"},
    {.id = "seasonalSaleParty", .now = NEW_YEARS_EVE, .leaves = true},
    {.id = "mainScreen", .part = TheStarterSaleInTheStore, .level = 60, .name = "storeTab"},
    UnderAnother("generalStoreSalePopup", "generalStoreSaleUnderAnother"),
    UnderAnother("flashSaleGeneralStoreSalePopup", "flashSaleGeneralStoreSaleUnderAnother"),
    UnderAnother("endlessSale", "endlessSaleUnderAnother"),
    UnderAnother("customEndlessSale", "customEndlessSaleUnderAnother"),
    UnderAnother("pickOneSale", "pickOneSaleUnderAnother", THURSDAY),
    UnderAnother("pinataPartyStartPopup", "pinataPartyStartUnderAnother"),
    UnderAnother("foodTruckSalePopup", "foodTruckSaleUnderAnother"),
    UnderAnother("pinataPartySalePopup", "pinataPartySaleUnderAnother"),
    UnderAnother("starRiseStartedPopup", "starRiseStartedUnderAnother"),
    UnderAnother("communityCollectionStart", "communityCollectionStartUnderAnother"),
    UnderAnother("winStreakStarted", "winStreakStartedUnderAnother", THURSDAY),
    UnderAnother("starTournamentStarted", "starTournamentStartedUnderAnother", TUESDAY),
    UnderAnother("pearlChallengeRedesignStart", "pearlChallengeStartUnderAnother"),
    {.id = "foodTruckSalePopup",
        .prepare = OfferTheFoodTrucksCards,
        .leaves = true,
        .pass = PayForACardPastItsEnd,
        .name = "foodTruckSalePaidPastItsEnd"},
    // The passes' offers: the ordinary one leaves as its pass ends, the last chance as its own time runs out.
    {.id = "seasonPassSalePopup", .leaves = true, .lasts = TheSeasonsTime},
    {.id = "levelPassSalePopup", .prepare = CompleteALevelPassTier, .leaves = true, .lasts = TheLevelPassTime},
    {.id = "seasonPassSaleLastChancePopup", .prepare = IntoTheSeasonsLastChance, .leaves = true},
    {.id = "levelPassSaleLastChancePopup", .prepare = IntoTheLevelPassLastChance, .leaves = true},
    UnderAnother("seasonPassSalePopup", "seasonPassSaleUnderAnother", SATURDAY, nullptr, TheSeasonsTime),
    UnderAnother("levelPassSalePopup", "levelPassSaleUnderAnother", SATURDAY, CompleteALevelPassTier, TheLevelPassTime),
    UnderAnother(
        "seasonPassSaleLastChancePopup", "seasonPassLastChanceUnderAnother", SATURDAY, IntoTheSeasonsLastChance),
    UnderAnother(
        "levelPassSaleLastChancePopup", "levelPassLastChanceUnderAnother", SATURDAY, IntoTheLevelPassLastChance),
    // Timers of their own.
    {.id = "weeklyChallengeTiers", .leaves = true},
    {.id = "weeklyChallengeTiers",
        .prepare = DoubleTheWeeklyItems,
        .part = TheDoubleItemsBadge,
        .name = "weeklyDoubleItems"},
    {.id = "mainScreen",
        .prepare = ShowTheTab<MainScreen::PanelType::LEADERBOARDS>,
        .part = TheTab<MainScreen::PanelType::LEADERBOARDS>,
        .name = "leaderboardsSeason"},
    {.id = "inviteFriendsScreen", .configure = DoubleTheInviteRewards},
    {.id = "seasonPassScreen", .part = Named<MISSIONS_PANEL>, .name = "seasonPassMissions"},
    {.id = "juiceBarScreen",
        .now = TUESDAY,
        .prepare = HurryAnOrder,
        .part = TheHurriedOrder,
        .name = "juiceBarHurriedOrder"},
    {.id = "holidayChallengeScreen",
        .prepare = KeepALevelForLater,
        .part = Named<KEY_HOLDER>,
        .name = "holidayKeyHolder"},
    {.id = "dailyBonus",
        .prepare = ClaimTheGrandDay,
        .offersAgain = OffersTheNextWeek,
        .part = Named<GRAND_DAY>,
        .name = "dailyBonusGrandDay"},
    {.id = "preGame",
        .prepare = LoseAFirstTryRun,
        .offersAgain = InvitesToStart,
        .part = Named<FIRST_TRY_PANEL>,
        .name = "preGameFirstTryCooldown"},
    {.id = "preGame", .prepare = StartAFirstTryRun, .part = Named<FIRST_TRY_PANEL>, .name = "preGameFirstTryRun"},
    {.id = "preGame",
        .prepare = StartANoLossRace,
        .part = Named<NO_LOSS_PANEL>,
        .configure = NoFirstTryChallenge,
        .name = "preGameNoLossRace"},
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

/// A time that has run out, as a timer of the window's own would show it: "00:00", "00:00:00" or below nought, alone
/// or in a sentence ("More in 00:00").
bool IsNoughtOrLess(const std::string& shown)
{
    static const std::regex NOUGHT("(^|\\s)-\\d[^\\s]*[:dhms]|(^|[^\\d:])(00:)+00($|[^\\d:])");
    return std::regex_search(shown, NOUGHT);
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

    static Json Configured(const Row& row)
    {
        Json config = EveryFeatureOn();
        if (row.configure)
            row.configure(config);
        return config;
    }

    Driver game{{.profile = PlayerAtLevel(row().level), .now = row().now, .config = Configured(row())}};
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
    const TimeSpan longest = row().lasts ? row().lasts() : LongestCountdown(*part());
    ASSERT_GT(longest, TimeSpan()) << "nothing counts down";

    if (row().pass)
        row().pass(game, longest.totalSeconds() + 1);
    else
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

INSTANTIATE_TEST_SUITE_P(
    , AWindowLeftOpen, testing::ValuesIn(ROWS), [](const auto& info) { return info.param.testName(); });

} // namespace
} // namespace rummage
