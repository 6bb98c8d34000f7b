/*
 * Keeps the pinata party's state: it derives the status from the clock and the stored event,
 * starts and ends events, and holds the bat and candy wallets, the sale and the reports.
 * RefreshOnline is the centre and decides between starting, running, last chance and ending. A new
 * event copies its tables into the profile, and the running event reads those copies, so remote
 * values loaded later wait for the next event. Ending records the window as finished, reports it
 * and then clears it, in that order.
 */
#include "features/events/orders/pinata/PinataPartyManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/ChallengeReport.h"
#include "features/events/orders/pinata/BatRushManager.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/events/ProfilePinataParty.h"
#include "segmentation/RemoteConfigManager.h"
#include "store/StoreManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace rummage {
namespace {

using Status = PinataPartyStatus;

// A window runs from Friday 11:00 to Monday 11:00 UTC.
constexpr WeeklySchedule WINDOWS{.day = DayOfWeek::FRIDAY,
    .startHour = PinataPartyManager::EVENT_START_HOUR_UTC,
    .duration = PinataPartyManager::EVENT_DURATION};

// Declared without a body, so a table of a type with no specialization below fails to build
// instead of being read wrongly.
template <class T>
T FromJson(const Json& value);
template <>
int FromJson<int>(const Json& value)
{
    return value.asInt();
}
template <>
std::string FromJson<std::string>(const Json& value)
{
    // A badge that is not a string, such as the number 5, becomes an empty text rather than "5".
    return value.isString() ? value.asString() : std::string();
}

/// Members "1" to "count" of the object in `text`, each read as a T; a missing one reads as a T's empty value.
template <class T>
void Decode(const std::optional<std::string>& text, int count, std::vector<T>& table)
{
    if (!text || text->empty())
        return;
    // Clearing comes before parsing, so a text that fails to parse leaves the table empty, and
    // RemoteOr then takes the built-in one.
    table.clear();
    const Json members = Json::Parse(*text);
    // The table gets `count` entries whatever the object holds: {"1": 5, "3": 30} with a count of
    // 3 gives 5, 0, 30. Members beyond the count are ignored.
    for (int n = 1; n <= count; ++n)
        table.push_back(FromJson<T>(members[std::to_string(n)]));
}

// The choice is made for the whole table: a remote one with any entries replaces the built-in one,
// and single gaps are not filled from it.
template <class T>
const std::vector<T>& RemoteOr(const std::vector<T>& remote, const std::vector<T>& fallback)
{
    return remote.empty() ? fallback : remote;
}

} // namespace

PinataPartyManager::PinataPartyManager() : TimedFeatureManager("pinataParty") { }

PinataPartyManager::~PinataPartyManager() = default;

ProfilePinataParty& PinataPartyManager::entry()
{
    return Profile::instance().pinataParty();
}

const PinataPartyTables& PinataPartyManager::DefaultTables()
{
    // The entries match GIFTS_AMOUNT and PINATAS_AMOUNT, and index n of the four pinata tables
    // describes the same pinata. The gifts add up to 6320 candies, so at 380 a break the whole
    // track takes at least 17 breaks.
    static const PinataPartyTables tables{
        .candyTargets = {20, 80, 120, 200, 300, 450, 600, 700, 750, 900, 1000, 1200},
        .pinataRewardsMin = {25, 155, 320},
        .pinataRewardsMax = {45, 195, 380},
        .batsCost = {3, 15, 30},
        .candiesPercent = {"", "x5", "x10"},
    };
    return tables;
}

PinataPartyTables PinataPartyManager::TablesForNextEvent() const
{
    const PinataPartyTables& fallback = DefaultTables();
    return {RemoteOr(m_remote.candyTargets, fallback.candyTargets),
        RemoteOr(m_remote.pinataRewardsMin, fallback.pinataRewardsMin),
        RemoteOr(m_remote.pinataRewardsMax, fallback.pinataRewardsMax), RemoteOr(m_remote.batsCost, fallback.batsCost),
        RemoteOr(m_remote.candiesPercent, fallback.candiesPercent)};
}

void PinataPartyManager::Init()
{
    StartStatus();
    ListenForChanges();
    BatRushManager::instance().Init(Owner(this));
    StoreManager::OnPurchaseComplete.Subscribe(this, &PinataPartyManager::OnPurchaseComplete);
    m_initialized = true;
    RemoteConfigManager::AddConsumer("pinataParty", {this, &PinataPartyManager::OnRemoteParameters});
}

// Status

bool PinataPartyManager::isUnlocked() const
{
    return isEnabled() && hasReachedUnlockLevel();
}

bool PinataPartyManager::hasEvent() const
{
    // The smallest date as end time is the mark for no stored event; the status plays no part
    // here.
    return entry().endTime != DateTime::MIN;
}

TimeSpan PinataPartyManager::timeRemaining() const
{
    if (status() != Status::ACTIVE)
        return TimeSpan::ZERO;
    // The end can pass before the next refresh changes the status, so a negative rest is cut to
    // zero.
    return std::max(entry().endTime - Clock::utcNow(), TimeSpan::ZERO);
}

bool PinataPartyManager::IsBatStreakKnownAsActive() const
{
    if (!isUnlocked())
        return false;
    // OFFLINE alone is not enough: the last status known with a clock must have been ACTIVE. A
    // last chance does not count, so levels won in it bring no bats.
    return status() == Status::ACTIVE || (status() == Status::OFFLINE && lastOnlineStatus() == Status::ACTIVE);
}

bool PinataPartyManager::isIntroShown() const
{
    return entry().showedPinataPartyIntro;
}

void PinataPartyManager::setIntroShown()
{
    entry().showedPinataPartyIntro = true;
    Profile::Save();
}

bool PinataPartyManager::shouldShowButtonLocked() const
{
    return Clock::isReady() && status() == Status::LOCKED && GetNextEventTiming().Contains(Clock::utcNow());
}

TimingData PinataPartyManager::GetNextEventTiming() const
{
    if (!Clock::isReady())
        return {DateTime::MIN, DateTime::MIN};
    TimingData window = WINDOWS.CurrentOrNext(Clock::utcNow());
    // A window that the player has already finished is skipped by moving both ends one week on.
    // Without this, ending an event while its window still contains the present time would start
    // the same event again.
    if (window.startTime == entry().finishedEventStartTime)
        window = {window.startTime.AddDays(7), window.endTime.AddDays(7)};
    return window;
}

bool PinataPartyManager::TryStartsNewPinataParty()
{
    if (!Clock::isReady())
        return false;
    const TimingData window = GetNextEventTiming();
    if (!window.Contains(Clock::utcNow())) {
        // Kept for isRefreshDue, which waits for this moment while the status is OVER.
        m_cachedNextEventStart = window.startTime;
        return false;
    }
    ProfilePinataParty& saved = entry();
    // The tables are copied into the profile, so the event keeps its targets and costs across
    // restarts and later remote loads.
    const PinataPartyTables tables = TablesForNextEvent();
    saved.cachedSkipButtonActive = Config::instance().GetValue(Key("skipButtonActive"), false);
    saved.cachedCandyTargets = tables.candyTargets;
    saved.cachedPinataRewardsMin = tables.pinataRewardsMin;
    saved.cachedPinataRewardsMax = tables.pinataRewardsMax;
    saved.cachedBatsCost = tables.batsCost;
    saved.cachedCandiesPercent = tables.candiesPercent;
    // The wallet is set, not added to: the player begins with the price of the cheapest pinata, 3
    // bats in the built-in table, and can break one at once. Any bats left in the entry are
    // overwritten.
    saved.batsCollected = tables.batsCost.empty() ? 0 : tables.batsCost.front();
    saved.startTime = window.startTime;
    saved.endTime = window.endTime;
    Profile::Save();
    ReportChallengeEvent(0, -1, std::nullopt, "started");
    return true;
}

// The strict comparison fits RefreshOnline, which still counts the exact end time as ACTIVE. While
// OVER, the initial DateTime::MAX keeps the poll quiet until a search for a window has noted its
// start. Other statuses are not polled here.
bool PinataPartyManager::isRefreshDue() const
{
    const DateTime now = Clock::utcNow();
    if (status() == Status::ACTIVE)
        return now > entry().endTime;
    return status() == Status::OVER && now > m_cachedNextEventStart;
}

bool PinataPartyManager::keepsWhileOffline(Status status) const
{
    // An ACTIVE event is not kept this way; IsBatStreakKnownAsActive recognizes it offline by the
    // last online status instead.
    return status == Status::LAST_CHANCE;
}

// Locking drops a stored event with its bats and streak, but unlike a regular end it records no
// finished window and sends no "ended" report.
void PinataPartyManager::Lock()
{
    SetStatus(Status::LOCKED);
    ResetEvent();
}

void PinataPartyManager::RefreshOnline(bool /*force*/)
{
    const Status before = status();
    if (!hasEvent()) {
        // Outside a window there is nothing to show until the next one opens: the frame poll waits for it as OVER.
        SetStatus(TryStartsNewPinataParty() ? Status::ACTIVE : Status::OVER);
    } else if (Clock::utcNow() <= entry().endTime) {
        // The stored end time decides, not the current schedule, so a running event keeps the
        // window it was started with.
        SetStatus(Status::ACTIVE);
    } else if (canHitPinata() || entry().mustVisitScreen) {
        SetStatus(Status::LAST_CHANCE);
        // The first refresh after the end with enough bats sets and saves mustVisitScreen and
        // leaves the last chance open. A later refresh that finds the flag still set, or too few
        // bats, ends the event.
        if (!canHitPinata() || entry().mustVisitScreen) {
            handleEventOver();
        } else {
            entry().mustVisitScreen = true;
            Profile::Save();
        }
    } else {
        // Ending first records the window as finished, so the search that follows cannot pick the
        // same one again.
        EndStoredEvent();
        SetStatus(TryStartsNewPinataParty() ? Status::ACTIVE : Status::OVER);
    }
    if (status() != before)
        Log::Info("PinataPartyManager] RefreshStatus ended. status: {}", EnumName(status()));
}

void PinataPartyManager::EndStoredEvent()
{
    ProfilePinataParty& saved = entry();
    // An event already recorded as finished is not reported a second time.
    if (saved.finishedEventStartTime == saved.startTime)
        return;
    saved.finishedEventStartTime = saved.startTime;
    // The report reads the start, end and bats from the profile, so it has to go out before
    // ResetEvent clears them.
    ReportChallengeEvent(0, -1, std::nullopt, "ended");
    ResetEvent();
}

void PinataPartyManager::handleEventOver()
{
    if (!hasEvent())
        return;
    SetStatus(Status::OVER);
    entry().finishedEventStartTime = entry().startTime;
    ReportChallengeEvent(0, -1, std::nullopt, "ended");
    ResetEvent();
    // With the event cleared, this refresh takes the branch without a stored event: it starts the
    // window that is open now or notes the next one. Before ResetEvent it would find the old event
    // again.
    RefreshStatus();
}

void PinataPartyManager::ResetEvent()
{
    // The count of sale popups lives in memory, so each event starts with its full allowance even
    // within one run.
    m_pinataSaleShown = 0;
    entry().ResetEvent();
    BatRushManager::instance().ResetStreak();
    Profile::Save();
}

void PinataPartyManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    // A restored profile can bring another level, so the unlock is tried before the status is
    // worked out.
    TryToUnlock();
    RefreshStatus();
}

// Pinatas and wallets

int PinataPartyManager::cheapestPinata() const
{
    const std::vector<int>& costs = entry().cachedBatsCost;
    // With no costs the price is out of reach, so canHitPinata is false for ordinary balances. A
    // price of 0 would let an empty wallet break a pinata.
    return costs.empty() ? std::numeric_limits<int>::max() : costs.front();
}

bool PinataPartyManager::canHitPinata() const
{
    return entry().batsCollected >= cheapestPinata();
}

int PinataPartyManager::getWalletAmount() const
{
    return entry().batsCollected;
}

void PinataPartyManager::setWalletAmount(int amount)
{
    entry().batsCollected = amount;
    Profile::Save();
    // Raised after the new amount is stored, so listeners that read the wallet see it.
    OnWalletAmountUpdated.Raise();
}

void PinataPartyManager::addToWallet(int amount)
{
    // The sum is made in 64 bits and then clamped, so a large balance stops at the limit of an int
    // instead of wrapping round.
    setWalletAmount(ClampToInt(int64_t{entry().batsCollected} + amount));
}

int PinataPartyManager::getCandyWalletAmount() const
{
    return entry().candiesCollected;
}

void PinataPartyManager::setCandyWalletAmount(int amount)
{
    entry().candiesCollected = amount;
    Profile::Save();
}

void PinataPartyManager::addToCandyWallet(int amount)
{
    setCandyWalletAmount(ClampToInt(int64_t{entry().candiesCollected} + amount));
}

int PinataPartyManager::candyTarget(int index) const
{
    const int* target = TryAt(entry().cachedCandyTargets, index);
    return target ? *target : 0;
}

int PinataPartyManager::giftsCount() const
{
    return Count(entry().cachedCandyTargets);
}

// With twelve gifts, 3 gives "PinataPartyRewardCard03" and 12 gives "PinataPartyEndRewardCard".
std::string PinataPartyManager::GiftRewardsId(int number) const
{
    if (number == giftsCount())
        return "PinataPartyEndRewardCard";
    return fmt::format("PinataPartyRewardCard{:02}", number);
}

// Counts the candies still missing for the unclaimed gifts and divides them by the pinata's
// largest reward, which gives the fewest breaks. With the built-in tables, 10 gifts claimed and
// 200 candies in hand, 1000 + 1200 - 200 = 2000 are missing; at 380 each that is 5 full breaks,
// and one more for the rest, so up to 6 fit.
bool PinataPartyManager::isMissionRequirementPossible(int size, int amount) const
{
    const ProfilePinataParty& saved = entry();
    const int* largest = TryAt(saved.cachedPinataRewardsMax, size - 1);
    const std::vector<int>& targets = saved.cachedCandyTargets;
    // The clamp keeps the start of the sum inside the table when the saved count does not fit it.
    const int claimed = std::clamp(saved.claimedGiftsCount, 0, Count(targets));
    const int64_t remaining
        = std::accumulate(targets.begin() + claimed, targets.end(), int64_t{0}) - saved.candiesCollected;
    // A missing or zero reward counts as no full breaks, which avoids dividing by zero and still
    // lets a single break pass.
    const int64_t breaks = largest && *largest > 0 ? remaining / *largest : 0;
    return breaks + 1 >= amount;
}

// Home

bool PinataPartyManager::IsGoingToShowMainScreen() const
{
    // firstHitShowed is saved and the other flag lives in memory, so the screen opens by itself
    // again after a restart if a pinata can be hit.
    return canHitPinata() && (!entry().firstHitShowed || !m_isFirstPerSessionAutoPopupShowed);
}

bool PinataPartyManager::IsGoingToShowPopup() const
{
    if (!IsBatStreakKnownAsActive())
        return false;
    return !isIntroShown() || IsGoingToShowMainScreen();
}

bool PinataPartyManager::HandleAutoActions() const
{
    return IsGoingToShowPopup() || isLastChanceActive();
}

bool PinataPartyManager::HandlePopup()
{
    if (!canHitPinata())
        return false;
    // The exchange returns the old value, so the profile is saved just on the first hit.
    if (!std::exchange(entry().firstHitShowed, true))
        Profile::Save();
    m_isFirstPerSessionAutoPopupShowed = true;
    return true;
}

// The sale

int PinataPartyManager::pinataSaleShowingAllowed() const
{
    // Without a configured value the limit is 0, and the sale is not offered where the shown count
    // matters.
    return Config::instance().GetValue(Key("pinataSaleShowingAllowed"), 0);
}

int PinataPartyManager::pinataSaleBuyingAllowed() const
{
    return Config::instance().GetValue(Key("pinataSaleBuyingAllowed"), 0);
}

// The sale is for players who cannot afford the cheapest pinata. The flag lifts the limit on
// popups in this run, but not the limit on purchases, which is counted in the profile.
bool PinataPartyManager::shouldShowPinataSale(bool shouldNotConsiderAmountShownInSession) const
{
    // Bats bought with no event stored would only be overwritten by the next one.
    if (!hasEvent() || !StoreManager::FindProduct(PRODUCT_ID) || !StoreManager::CanPurchase(PRODUCT_ID))
        return false;
    if (!shouldNotConsiderAmountShownInSession && m_pinataSaleShown >= pinataSaleShowingAllowed())
        return false;
    return !canHitPinata() && entry().pinataSaleBought < pinataSaleBuyingAllowed();
}

PurchaseContext PinataPartyManager::SaleContext() const
{
    return Json::Object({{"analytics",
        Json::Object({{"productName", "Pinata Party Offer"}, {"saleName", PRODUCT_ID},
            {"pinataBalance", int64_t{entry().batsCollected} + SALE_BATS}})}});
}

void PinataPartyManager::OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context)
{
    // The product id alone is not enough: the context must carry the saleName that SaleContext
    // writes, or no bats are added.
    if (!success || product.id != PRODUCT_ID || context["analytics"]["saleName"].asString() != PRODUCT_ID)
        return;
    // The counter has to rise before addToWallet, whose save stores both changes.
    ++entry().pinataSaleBought;
    addToWallet(SALE_BATS);
}

// Remote tuning

void PinataPartyManager::OnRemoteParameters(const RemoteParameters& parameters)
{
    // The remote name for the break costs is "batsTarget"; it feeds batsCost.
    LoadRemote(parameters.Text("config_pinataParty_candyTarget"),
        parameters.Text("config_pinataParty_pinataRewardsMin"), parameters.Text("config_pinataParty_pinataRewardsMax"),
        parameters.Text("config_pinataParty_batsTarget"), parameters.Text("config_pinataParty_candiesPercent"));
}

void PinataPartyManager::LoadRemote(const std::optional<std::string>& candyTarget,
    const std::optional<std::string>& rewardsMin, const std::optional<std::string>& rewardsMax,
    const std::optional<std::string>& batsCost, const std::optional<std::string>& candiesPercent)
{
    // One failure ends the whole load: tables decoded before it keep their new values, and those
    // after it stay as they were.
    try {
        Decode(candyTarget, GIFTS_AMOUNT, m_remote.candyTargets);
        Decode(rewardsMin, PINATAS_AMOUNT, m_remote.pinataRewardsMin);
        Decode(rewardsMax, PINATAS_AMOUNT, m_remote.pinataRewardsMax);
        Decode(batsCost, PINATAS_AMOUNT, m_remote.batsCost);
        Decode(candiesPercent, PINATAS_AMOUNT, m_remote.candiesPercent);
    } catch (const std::exception& error) {
        Log::Warning("[PinataPartyManager] A remote table is not JSON: {}", error.what());
    }
}

// Analytics

void PinataPartyManager::ReportChallengeEvent(
    int rewardAmount, int pinataNum, std::optional<int> giftNum, std::optional<std::string_view> action) const
{
    const ProfilePinataParty& saved = entry();
    std::string challengeAction;
    if (action)
        challengeAction = *action;
    else if (rewardAmount > 0)
        challengeAction = fmt::format("Pinata{}", pinataNum);
    else if (giftNum)
        challengeAction = ChallengeReport::tier(*giftNum);
    ChallengeReport(CHALLENGE_NAME)
        .progress(rewardAmount)
        .id(saved.startTime)
        .minutesLeft(timeRemaining())
        .Add("challengeEndTime", saved.endTime.ToString("ddMMyyyy"))
        .Add("pinataBalance", saved.batsCollected)
        .action(challengeAction)
        .Send();
}

int PinataPartyManager::BatsForLevel(const Level& level) const
{
    if (level.mode() != Level::Mode::STANDARD || !IsBatStreakKnownAsActive() || !isIntroShown())
        return 0;
    // The streak comes from the level's stats, not from BatRushManager's present level, so the
    // answer stays the same after the win has raised the streak.
    const int streak = level.stats().currentBatLevel;
    return BatRushManager::instance().GetCurrentMultiplierX(streak);
}

void PinataPartyManager::OnVictory(const Level& level)
{
    const int bats = BatsForLevel(level);
    if (bats <= 0)
        return;
    // Written straight to the profile, so unlike addToWallet a win does not raise
    // OnWalletAmountUpdated.
    entry().batsCollected = ClampToInt(int64_t{entry().batsCollected} + bats);
    Profile::Save();
}

Json PinataPartyManager::GetLevelStartedAnalyticsParams(const Level& level) const
{
    if (level.mode() != Level::Mode::STANDARD || !IsBatStreakKnownAsActive())
        return {};
    return Json::Object({{"pinataBalance", entry().batsCollected}});
}

Json PinataPartyManager::GetLevelEndedAnalyticsParams(const Level& level, bool victory) const
{
    if (level.mode() != Level::Mode::STANDARD || !IsBatStreakKnownAsActive())
        return {};
    const int bats = victory ? BatsForLevel(level) : 0;
    // The balance is given as the win will leave it: 7 stored and 3 won report 10. This holds as
    // long as it is asked before OnVictory adds the bats; afterwards they would count twice.
    return Json::Object({{"levelPinataAmount", bats}, {"pinataBalance", int64_t{entry().batsCollected} + bats}});
}

} // namespace rummage
