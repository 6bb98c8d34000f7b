/*
 * Runs the event from its weekly window to the last purchase. Dates, balance, bought slots and
 * popup flags live in the profile entry, so they outlast a restart; only the last draw is kept in
 * memory. RefreshOnline compares the entry with the clock and picks the status, which the other
 * methods rely on. Levels draw pearls and pay them in with CollectPearls, then a purchase takes
 * TryToPurchase to pay and Claim to grant the prize.
 */
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"

#include "base/Clock.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "features/events/challenges/ChallengeReport.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileChallenges.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace rummage {
namespace {

using Status = PearlChallengeStatus;

/// Attempts, both ends included, and the key suffixes of their chances by badge.
struct GoldenPearlRange {
    int fewest;
    int most;
    std::array<std::string_view, 3> keys;
};

// The ranges follow each other without a gap from INT_MIN to INT_MAX, so every number of attempts
// falls into exactly one. The keys stand in badge order: 5 attempts with badge 1 read
// "range3.probHard".
constexpr std::array<GoldenPearlRange, 4> GOLDEN_PEARL_PROB_KEYS{{
    {INT_MIN, 1, {"range1.probNormal", "range1.probHard", "range1.probExtraHard"}},
    {2, 3, {"range2.probNormal", "range2.probHard", "range2.probExtraHard"}},
    {4, 9, {"range3.probNormal", "range3.probHard", "range3.probExtraHard"}},
    {10, INT_MAX, {"range4.probNormal", "range4.probHard", "range4.probExtraHard"}},
}};

// A draw gives 0 to 5 pearls, with one weight for each count.
constexpr int PEARL_COUNTS = 6;

std::string Numbered(std::string_view prefix, int number)
{
    return fmt::format("{}{}", prefix, number);
}

} // namespace

PearlChallengeRedesignManager::PearlChallengeRedesignManager() : TimedFeatureManager("pearlChallengeRedesign") { }

ProfilePearlChallengeRedesign& PearlChallengeRedesignManager::entry()
{
    return Profile::instance().pearlChallengeRedesign();
}

void PearlChallengeRedesignManager::Init()
{
    StartStatus();
    ListenForChanges();
    // Raised last, because notifications are not planned until it is set.
    m_initialized = true;
}

// Status

bool PearlChallengeRedesignManager::CanCollectItems() const
{
    return IsChallengeActive() && entry().startPopupShowed;
}

TimeSpan PearlChallengeRedesignManager::timeRemaining() const
{
    if (!IsChallengeActive())
        return TimeSpan::ZERO;
    // Clamped because the end can pass while the status is still ACTIVE, before the next refresh.
    return std::max(entry().endTime - Clock::utcNow(), TimeSpan::ZERO);
}

// Works from the clock and not from the stored dates, so it also answers for a player whose event
// is still locked. On a Friday before 11:00 the start lies ahead and the answer is false.
bool PearlChallengeRedesignManager::shouldShowButton() const
{
    if (!Clock::isReady())
        return false;
    const DateTime now = Clock::utcNow();
    const DateTime start = GetStartTime(now);
    return start <= now && now <= GetEndTime(start);
}

// The order of the tests matters: a running window comes first, then the extension for a reminder,
// then an open board, and only then may the event be cleared.
void PearlChallengeRedesignManager::RefreshOnline(bool /*force*/)
{
    ProfilePearlChallengeRedesign& saved = entry();
    if (saved.startTime == DateTime::MIN)
        CalculatesNewEvent();
    // Checked again because CalculatesNewEvent stores nothing while the clock is unknown.
    if (saved.startTime == DateTime::MIN)
        return SetStatus(Status::NON_ACTIVE);

    const DateTime now = Clock::utcNow();
    if (saved.startTime <= now && now <= saved.endTime && atLeastOneItemIsAvailableToPurchase()) {
        // The saved flag makes this happen once per window; a restart during the event keeps the
        // pearls and purchases.
        if (!saved.isEventRunning)
            StartNewChallenge();
        return SetStatus(Status::ACTIVE);
    }
    // With a slot still unbought, this point is reached only outside the window. The running flag
    // shows that the window was played, and the status stays EXTENDED until a refresh finds the
    // reminder marked as shown.
    if (saved.isEventRunning && atLeastOneItemIsAvailableToPurchase() && saved.pearlsCollected > 0
        && !saved.reminderPopupShowed)
        return SetStatus(Status::EXTENDED);
    // The open board may still spend the balance.
    if (isPopupCurrentlyActive)
        return;
    // A board bought out early waits here as NON_ACTIVE with its flags kept, and is cleared only
    // once the end has come.
    if (now >= saved.endTime) {
        if (saved.isEventRunning)
            EndChallenge();
        CalculatesNewEvent();
    }
    SetStatus(Status::NON_ACTIVE);
}

// The schedule

DateTime PearlChallengeRedesignManager::GetStartTime(DateTime now)
{
    const DateTime t11 = now.date().AddHours(START_HOUR);
    // Adding 7 before the remainder keeps the result between 0 and 6: Monday gives 4, Saturday 6
    // and Friday 0.
    const int toFriday = (static_cast<int>(DayOfWeek::FRIDAY) - static_cast<int>(t11.dayOfWeek()) + 7) % 7;
    const DateTime next = t11.AddDays(toFriday);
    if (t11.dayOfWeek() == DayOfWeek::FRIDAY)
        return next;
    const DateTime previous = next.AddDays(-7);
    // On Monday at 10:00 last Friday's window is still open and its start is returned. At 11:00
    // sharp the comparison fails and the coming Friday is chosen, so a window that has just ended
    // is not stored again.
    return now < previous.AddDays(NUM_OF_DAYS) ? previous : next;
}

bool PearlChallengeRedesignManager::CalculatesNewEvent()
{
    if (!Clock::isReady())
        return false;
    ProfilePearlChallengeRedesign& saved = entry();
    saved.startTime = GetStartTime(Clock::utcNow());
    saved.endTime = GetEndTime(saved.startTime);
    // Cleared together with the dates and not in ResetChallengeValues, so the popup falls due once
    // for each window stored.
    saved.startPopupShowed = false;
    Profile::Save();
    return true;
}

void PearlChallengeRedesignManager::StartNewChallenge()
{
    // Must precede the line below, since the reset also clears isEventRunning.
    ResetChallengeValues();
    entry().isEventRunning = true;
    Profile::Save();
    ReportChallenge("started");
}

void PearlChallengeRedesignManager::EndChallenge()
{
    // Sent before the reset, while the balance it reports is still there.
    ReportChallenge("ended");
    ResetChallengeValues();
}

void PearlChallengeRedesignManager::ResetChallengeValues()
{
    ProfilePearlChallengeRedesign& saved = entry();
    saved.pearlsCollected = 0;
    saved.itemsPurchased = {};
    saved.reminderPopupShowed = false;
    saved.isEventRunning = false;
    saved.isScrollTutorialShown = false;
    Profile::Save();
}

// The board

bool PearlChallengeRedesignManager::atLeastOneItemIsAvailableToPurchase() const
{
    return purchasedCount() < MAX_PURCHASES;
}

int PearlChallengeRedesignManager::purchasedCount() const
{
    return static_cast<int>(std::ranges::count(entry().itemsPurchased, true));
}

bool PearlChallengeRedesignManager::canPurchaseAtLeastOneItem() const
{
    // The first test is needed because the lowest price is 0 on a full board, which any balance
    // would seem to cover.
    return atLeastOneItemIsAvailableToPurchase() && minPriceForAvailablePurchase() <= entry().pearlsCollected;
}

int PearlChallengeRedesignManager::minPriceForAvailablePurchase() const
{
    int cheapest = 0;
    for (int slot = 0; slot < MAX_PURCHASES; ++slot) {
        // Zero stands for "none found yet", which works because every price is above zero.
        if (!entry().itemsPurchased[slot] && (cheapest == 0 || PRICES_ARRAY[slot] < cheapest))
            cheapest = PRICES_ARRAY[slot];
    }
    return cheapest;
}

// Stops the supply once the rest of the board is paid for. With the slots at 6 and 12 bought, 630
// of the 648 remain, so a balance of 630 yields no more pearls.
bool PearlChallengeRedesignManager::NeedToGenerateMoreCurrency() const
{
    int unbought = 0;
    for (int slot = 0; slot < MAX_PURCHASES; ++slot)
        unbought += entry().itemsPurchased[slot] ? 0 : PRICES_ARRAY[slot];
    return entry().pearlsCollected < unbought;
}

int PearlChallengeRedesignManager::GetSalePrice(int saleNum)
{
    // A number outside 0 to 17 throws; a negative one turns into a huge index and throws too.
    return PRICES_ARRAY.at(static_cast<size_t>(saleNum));
}

int PearlChallengeRedesignManager::NumberOfItemsPurchasedInRow(int visualRowNum) const
{
    // Row 2 starts at slot 3 and covers slots 3 to 5. Numbers outside 1 to 6 are taken as the
    // nearest row.
    const int first = (std::clamp(visualRowNum, 1, NUMBER_OF_ROWS) - 1) * NUMBER_OF_PURCHASES_EACH_ROW;
    return static_cast<int>(std::count(entry().itemsPurchased.begin() + first,
        entry().itemsPurchased.begin() + first + NUMBER_OF_PURCHASES_EACH_ROW, true));
}

bool PearlChallengeRedesignManager::isSlotLocked(int saleNum) const
{
    // Purchases count wherever they were made. The first card has no condition, so there is always
    // a slot to begin with.
    const int bought = purchasedCount();
    return (SectionOf(saleNum) == 2 && bought < UNLOCK_KEYS_PRICE_PROGRESS_CARD_2)
        || (SectionOf(saleNum) == 3 && bought < UNLOCK_KEYS_PRICE_PROGRESS_CARD_3);
}

int PearlChallengeRedesignManager::SectionOf(int saleNum)
{
    // Slots 0 to 2, 3 to 8 and 9 to 17: one row, two rows and three rows.
    return saleNum < 3 ? 1 : saleNum < 9 ? 2 : 3;
}

std::vector<Reward> PearlChallengeRedesignManager::GetRewards(int visualId) const
{
    return RewardManager::instance().GetRewards(Numbered(REWARD_PREFIX, visualId));
}

std::vector<Reward> PearlChallengeRedesignManager::GetRowRewards(int visualRowNum) const
{
    return RewardManager::instance().GetRewards(Numbered(ROW_REWARD_PREFIX, visualRowNum));
}

std::vector<Reward> PearlChallengeRedesignManager::GetFinalRewards() const
{
    return RewardManager::instance().GetRewards(fmt::format("{}{}", REWARD_PREFIX, FINAL_REWARD_NAME_POSTFIX));
}

// Play

int PearlChallengeRedesignManager::GeneratesPearlsCountForLevel(int badge)
{
    if (!NeedToGenerateMoreCurrency())
        return 0;
    std::vector<float> weights;
    for (int count = 0; count < PEARL_COUNTS; ++count)
        weights.push_back(Config::instance().GetValue(Key(fmt::format("pearlCountWeight{}", count)), 0.0f));
    // The weights are pushed in order of count, so the index drawn is itself the number of pearls.
    // A weight missing from the configuration counts as 0.
    m_generatedPearlsCount = static_cast<int>(Utils::GetRandomIndexByWeight(weights));
    const float chance = GoldenPearlChance(Profile::instance().progress().attempts, badge);
    // Kept until the intro, where it decides whether the level is held for the golden pearl.
    m_doesGeneratedGoldenPearl = forceGeneratedGoldenPearl || chance >= Random::shared().Value();
    return m_generatedPearlsCount;
}

float PearlChallengeRedesignManager::GoldenPearlChance(int attempts, int badge)
{
    const auto range = std::ranges::find_if(GOLDEN_PEARL_PROB_KEYS, [attempts](const GoldenPearlRange& candidate) {
        return candidate.fewest <= attempts && attempts <= candidate.most;
    });
    // The badge picks one of three keys, so a value outside 0 to 2 gives no chance instead of
    // reading past the array.
    if (range == GOLDEN_PEARL_PROB_KEYS.end() || badge < 0 || badge >= static_cast<int>(range->keys.size()))
        return 0;
    return Config::instance().GetValue(fmt::format("{}{}", GOLDEN_PEARL_RANGES_KEY, range->keys[badge]), 0.0f);
}

void PearlChallengeRedesignManager::CollectPearls(int count)
{
    // Added in 64 bits and then clamped, since a plain int sum could overflow.
    entry().pearlsCollected = ClampToInt(int64_t{entry().pearlsCollected} + count);
    Profile::Save();
}

// Buying

bool PearlChallengeRedesignManager::TryToPurchase(int saleNum)
{
    const int price = GetSalePrice(saleNum);
    if (entry().pearlsCollected < price)
        return false;
    // Only the balance changes here. The slot is marked and its prize granted by Claim, which has
    // to follow a successful payment.
    entry().pearlsCollected -= price;
    Profile::Save();
    return true;
}

void PearlChallengeRedesignManager::Claim(int saleNum, const std::string& transactionName, const Json& addedParameters)
{
    // The row's prize and the final chest are granted with the slot that completes them, so that no kill between
    // the purchase and their animations can lose them; the popup only shows them.
    SaveAsOne([&] {
        RewardManager::instance().Claim(GetRewards(saleNum + 1), transactionName, addedParameters);
        // Marked before the tests below, because the row and the full board are both judged by
        // counting the bought slots.
        entry().itemsPurchased.at(static_cast<size_t>(saleNum)) = true;
        // Slot 7 gives 7 / 3 + 1 = 3, the row of slots 6 to 8.
        const int row = saleNum / NUMBER_OF_PURCHASES_EACH_ROW + 1;
        if (NumberOfItemsPurchasedInRow(row) == NUMBER_OF_PURCHASES_EACH_ROW)
            RewardManager::instance().Claim(GetRowRewards(row), Numbered("pearlRow", row));
        if (!atLeastOneItemIsAvailableToPurchase())
            RewardManager::instance().Claim(GetFinalRewards(), "pearlRowChest");
        MarkClaimed(saleNum);
    });
}

void PearlChallengeRedesignManager::MarkClaimed(int saleNum)
{
    entry().itemsPurchased.at(static_cast<size_t>(saleNum)) = true;
    Profile::Save();
    ReportChallenge(ChallengeReport::tier(saleNum + 1), SectionOf(saleNum));
    // Compared for equality, so a lock is reported only by the purchase that reaches 1, 6 or 18;
    // the second to the fifth report none.
    const int bought = purchasedCount();
    if (bought == UNLOCK_KEYS_PRICE_PROGRESS_CARD_2)
        ReportChallenge("lock1");
    else if (bought == UNLOCK_KEYS_PRICE_PROGRESS_CARD_3)
        ReportChallenge("lock2");
    else if (bought == MAX_PURCHASES)
        ReportChallenge("lock3");
}

// The home screen's chain

bool PearlChallengeRedesignManager::IsGoingToShowStartPopup() const
{
    return isUnlocked() && IsChallengeActive() && !entry().startPopupShowed;
}

bool PearlChallengeRedesignManager::HandleStartEventPopup()
{
    // Tests and marks in one step, so a second call for the same window returns false.
    if (!IsGoingToShowStartPopup())
        return false;
    entry().startPopupShowed = true;
    Profile::Save();
    return true;
}

bool PearlChallengeRedesignManager::IsGoingToShowReminderPopup() const
{
    return isUnlocked() && status() == Status::EXTENDED;
}

void PearlChallengeRedesignManager::MarkShowedReminderPopup()
{
    // The status is still EXTENDED after this. The next refresh sees the flag, leaves the
    // extension and can end the event once the board's popup is closed.
    entry().reminderPopupShowed = true;
    Profile::Save();
}

// Analytics

void PearlChallengeRedesignManager::ReportChallenge(std::string_view action, std::optional<int> section) const
{
    ChallengeReport report(REWARD_PREFIX);
    report.progress(entry().pearlsCollected).id(entry().startTime).action(action);
    if (section)
        report.Add("challengeSection", *section);
    // The time left is zero for reports sent while the event is not ACTIVE.
    report.minutesLeft(timeRemaining()).Send();
}

Json PearlChallengeRedesignManager::GetLevelEndedAnalyticsParams(const Level& level, bool /*victory*/) const
{
    if (level.mode() != Level::Mode::STANDARD || !IsChallengeActive())
        return {};
    // Sets what the draw gave the level beside what the player picked up, for plain and golden
    // pearls alike.
    return Json::Object({{"pearlRedesignItemLevel", m_generatedPearlsCount},
        {"pearlRedesignItemCollected", level.stats().pearlsCollected},
        {"pearlRedesignGoldItemLevel", m_doesGeneratedGoldenPearl ? 1 : 0},
        {"pearlRedesignGoldItemCollected", level.stats().goldenPearlsCollected}});
}

} // namespace rummage
