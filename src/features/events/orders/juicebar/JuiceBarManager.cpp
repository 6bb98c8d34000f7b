/*
 * Runs the weekly event: it decides when one starts and ends, deals the orders, adds their coins
 * toward the tiers and counts the fruits of each level. The event itself is kept in the profile's
 * entry, while the level's counts and m_levelsPlayed are members that last only for the run.
 * RefreshOnline drives the event's life through CheckEvent and TryStartNewEvent and derives the
 * status from saved times and prizes. Fruits are drawn for a level, collected in it and handed to
 * the profile on victory; CompleteOrder spends them and UpdateOrder deals the slot's next order.
 */
#include "features/events/orders/juicebar/JuiceBarManager.h"

#include "analytics/AnalyticsManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "base/Utils.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/ChallengeReport.h"
#include "features/events/common/WeeklySchedule.h"
#include "features/events/orders/juicebar/JuiceBarOrders.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"

#include <fmt/core.h>

#include <numeric>

namespace rummage {
namespace {

using Status = JuiceBarStatus;

constexpr std::string_view CHALLENGE_NAME = "juiceBar";

// Names every kind from the start, so that readers which look a kind up with at(), as the level's
// earnings do, find a 0 instead of throwing.
JuiceBarManager::FruitCounts NoFruits()
{
    return {{JuiceBarFruit::FRUIT_1, 0}, {JuiceBarFruit::FRUIT_2, 0}, {JuiceBarFruit::FRUIT_3, 0}};
}

/// {"common", "medium", "rare"} as compact text.
std::string FruitText(const std::map<JuiceBarFruit, int>& counts)
{
    // A kind that the order does not ask for is absent from the map and reads as 0.
    const auto of = [&](JuiceBarFruit kind) {
        const auto found = counts.find(kind);
        return found != counts.end() ? found->second : 0;
    };
    return Json::Object({{"common", of(JuiceBarFruit::FRUIT_1)}, {"medium", of(JuiceBarFruit::FRUIT_2)},
                            {"rare", of(JuiceBarFruit::FRUIT_3)}})
        .Dump();
}

// Amounts of the same kind add up: entries of 2 and 1 for one fruit become 3.
std::map<JuiceBarFruit, int> AsCounts(const std::vector<FruitAmount>& fruits)
{
    std::map<JuiceBarFruit, int> counts;
    for (const FruitAmount& fruit : fruits)
        counts[fruit.type] += fruit.amount;
    return counts;
}

} // namespace

JuiceBarManager::JuiceBarManager()
    : TimedFeatureManager("juiceBar"), m_levelItemsGenerated(NoFruits()), m_levelItemsCollected(NoFruits())
{
}

JuiceBarManager::~JuiceBarManager() = default;

ProfileJuiceBar& JuiceBarManager::entry()
{
    return Profile::instance().juiceBar();
}

// Listens to levels only once the details are loaded and accepted. On either early return
// m_initialized stays false and m_properties null, which keeps isUnlocked false and so stops
// events from starting. The status is still refreshed on those ways out.
void JuiceBarManager::Init()
{
    StartStatus();
    ListenForChanges();
    if (!JSONUtils::TryLoad(
            DETAILS_PATH, [this] { m_properties = std::make_unique<JuiceBarProperties>(DETAILS_PATH); }))
        return RefreshStatus();
    if (const std::optional<int> tier = m_properties->TierOfWorthlessFruit()) {
        // A remote value, which the player cannot mend: the juice bar stays off for the run.
        Log::Warning("[JuiceBarManager] A fruit of tier {} is worth no coins, so no event starts", *tier);
        m_properties.reset();
        return RefreshStatus();
    }
    RestoreKnownLooks();
    RefreshStatus();
    Level::OnVictory.Subscribe(this, &JuiceBarManager::OnVictory);
    // Each new level allows one more automatic move to the screen.
    Level::OnStarted.Subscribe(this, [this](Level&) { m_didMoveToScreen = false; });
    Level::OnComplete.Subscribe(this, [this](Level&) { ++m_levelsPlayed; });
    m_levelsPlayed = 0;
    m_initialized = true;
}

// Status

bool JuiceBarManager::isUnlocked() const
{
    // Without details there are no tiers or orders to deal, so the feature counts as locked
    // whatever the player's level.
    return m_properties && FeatureManagerBase::isUnlocked();
}

bool JuiceBarManager::hasEvent() const
{
    // DateTime::MIN as the start time is the mark for no event.
    return entry().startTime != DateTime::MIN;
}

void JuiceBarManager::Update()
{
    // Time counts toward the next event check only while the manager is set up and not offline.
    if (m_initialized && status() != Status::OFFLINE)
        m_eventCheck.Count(Time::deltaTime());
    TimedFeatureManager::Update();
}

void JuiceBarManager::RefreshOnline(bool force)
{
    // The check that may end an event runs only when it is due or forced. The status below is
    // worked out on each call.
    if (m_eventCheck.TakeRefreshDue(force)) {
        CheckEvent();
        m_eventCheck.Restart();
    }
    // An event can also start between two checks, as soon as its window opens.
    if (!hasEvent())
        return SetStatus(TryStartNewEvent() ? Status::ACTIVE : Status::NON_ACTIVE);
    // DONE is tested before OVER, so an event with all its prizes claimed stays DONE after its
    // time has run out. CanFinishEvent relies on this to wait for the end popup.
    SetStatus(AllPrizesClaimed() ? Status::DONE : IsOverByTime() ? Status::OVER : Status::ACTIVE);
}

void JuiceBarManager::RestoreKnownLooks()
{
    // A damaged save may name pictures that no set has; a fruit takes the look that the sets give its id.
    for (VisualItemProperties& fruit : entry().currentItemSet) {
        // The first set that knows the id gives the look; an id that no set knows keeps its saved
        // paths.
        for (const JuiceBarFruitSet& set : m_properties->sets) {
            const auto known = std::ranges::find(set.fruits, fruit.itemId, &VisualItemProperties::itemId);
            if (known != set.fruits.end()) {
                fruit.screenIconPath = known->screenIconPath;
                fruit.tumbleIconPath = known->tumbleIconPath;
                break;
            }
        }
    }
}

void JuiceBarManager::OnProfileRestored(bool success)
{
    if (!success)
        return;
    TryToUnlock();
    RefreshStatus(true);
}

// Ends the saved event if it may end and tries at once to start the next, so a new week needs no
// second check. An event that may not end yet blocks the new one.
void JuiceBarManager::CheckEvent()
{
    if (hasEvent()) {
        if (!CanFinishEvent())
            return;
        EndCurrentEvent();
    }
    TryStartNewEvent();
}

DateTime JuiceBarManager::GetNextEventStartTime() const
{
    if (!Clock::isReady() || !m_properties)
        return DateTime::MIN;
    const DateTime start = m_properties->startTime;
    // The configured start supplies only the weekday and the time of day. A start at 11:30:15
    // becomes hour 11 plus 30 minutes and 15 seconds.
    const WeeklySchedule week{.day = start.dayOfWeek(),
        .startHour = start.hour(),
        .duration = EVENT_DURATION,
        .startPastHour = TimeSpan::FromMinutes(start.minute()) + TimeSpan::FromSeconds(start.second())};
    return week.CurrentOrNext(Clock::utcNow()).startTime;
}

// Starts the event whose window contains the present time and returns false without touching the
// profile if there is none. It fills the whole entry before saving, so a saved event has its
// tiers, fruits and orders together.
bool JuiceBarManager::TryStartNewEvent()
{
    if (!isUnlocked() || !Clock::isReady())
        return false;
    const DateTime now = Clock::utcNow();
    const DateTime truncated = now - TimeSpan::FromMilliseconds(now.millisecond());
    const DateTime start = GetNextEventStartTime();
    ProfileJuiceBar& saved = entry();
    // The window includes its start and excludes its end. Comparing with lastEventStartTime keeps
    // an event that was finished early from starting again in the same week.
    if (start == DateTime::MIN || start == saved.lastEventStartTime || truncated < start
        || truncated >= start + EVENT_DURATION)
        return false;

    // The sets take turns by whole weeks since the configured start. A start 21 days later gives
    // 21 / 7 = 3, which with five sets picks index 3.
    const int64_t weeks = TruncateToLong((start - m_properties->startTime).totalDays()) / 7;
    const JuiceBarFruitSet& set = At(m_properties->sets, Wrap(weeks, Count(m_properties->sets)));
    saved.challengeName = set.name;
    saved.prizesClaimed = 0;
    saved.setCurrentProgress(0);
    saved.lastEventStartTime = saved.startTime = start;
    // The goals are copied into the save, and the tier methods read them from there, so a running
    // event keeps its goals if the details change.
    saved.tiersGoals.clear();
    for (const JuiceBarTier& tier : m_properties->tiers)
        saved.tiersGoals.push_back(tier.goalSize);
    saved.endTime = start + EVENT_DURATION;
    saved.currentItemSet = set.fruits;
    // Has to follow the start time, the set's name and the prize count, because each order dealt
    // is reported with them.
    MakeOrders(truncated);
    saved.startPopupShown = false;
    saved.endPopupShown = false;
    Profile::Save();
    m_levelsPlayed = 0;
    ReportChallengeEvent("started");
    return true;
}

// Queues the orders of all tiers, tier by tier, and then deals the first ones into the slots.
// These never have a speed bonus, as forceNoSpeedBonus is passed. A slot stays empty if the queue
// runs out.
void JuiceBarManager::MakeOrders(DateTime now)
{
    ProfileJuiceBar& saved = entry();
    saved.orders.clear();
    int nextId = 0;
    for (const JuiceBarTier& tier : m_properties->tiers) {
        std::vector<OrderProperties> made = JuiceBarOrders::MakeTier(tier, *m_properties, nextId);
        saved.orders.insert(saved.orders.end(), made.begin(), made.end());
    }
    saved.currentOrders.clear();
    for (int slot = 0; slot < ORDERS_AMOUNT; ++slot) {
        std::optional<OrderData> order = CreateOrder(slot, now, true);
        // The tutorial's order comes with the very fruits that it asks for, so that a player who
        // has collected none can still learn to fill it.
        if (order && saved.currentTutorialState == JuiceBarTutorialState::GENERATE_TUTORIAL_ORDER
            && slot == TUTORIAL_ORDER_INDEX) {
            for (const FruitAmount& fruit : order->properties.items)
                saved.AddFruits(fruit.type, fruit.amount);
            order->tutorial = OrderTutorialType::ORDER;
        }
        saved.currentOrders.push_back(std::move(order));
    }
}

TimeSpan JuiceBarManager::timeLeft() const
{
    // Other statuses have no running event to count down, so the answer is zero; below, a passed
    // end is held at zero too.
    if (status() != Status::ACTIVE && status() != Status::DONE)
        return TimeSpan::ZERO;
    return std::max(entry().endTime - Clock::utcNow(), TimeSpan::ZERO);
}

bool JuiceBarManager::IsOverByTime() const
{
    // Without a clock nothing can be called over. With one, a time before the start counts as over
    // just like a time after the end.
    if (!Clock::isReady())
        return false;
    const DateTime now = Clock::utcNow();
    return now < entry().startTime || now >= entry().endTime;
}

// An event never ends while its own screen is current, so orders do not vanish under the player.
// Otherwise a DONE event waits until its end popup was shown, and an OVER one may end right away.
bool JuiceBarManager::CanFinishEvent() const
{
    const Screen* screen = ScreenManager::instance().GetCurrentScreen();
    if (screen && screen->object().name().find(SCREEN) != std::string::npos)
        return false;
    if (status() == Status::DONE)
        return entry().endPopupShown;
    return status() == Status::OVER;
}

void JuiceBarManager::EndCurrentEvent()
{
    const bool isOver = status() == Status::OVER;
    // Sent before the reset, because the report reads the event's times, name and order count from
    // the entry. An event that ends as DONE sends no such report.
    if (isOver)
        ReportChallengeEvent("ended");
    entry().ResetCurrentEvent(isOver);
    Profile::Save();
}

void JuiceBarManager::ForceEndCurrentEvent()
{
    entry().ResetCurrentEvent(true);
    EndCurrentEvent();
}

bool JuiceBarManager::shouldShowButtonLocked() const
{
    if (!isEnabled() || status() != Status::LOCKED)
        return false;
    // Without a clock the window cannot be checked, so the last known answer is repeated and the
    // button does not flicker when the clock drops out.
    if (!Clock::isReady())
        return m_shouldShowButtonLockedBeforeOffline;
    const DateTime start = GetNextEventStartTime();
    const DateTime now = Clock::utcNow();
    m_shouldShowButtonLockedBeforeOffline = start != DateTime::MIN && start <= now && now < start + EVENT_DURATION;
    return m_shouldShowButtonLockedBeforeOffline;
}

// Orders

std::optional<OrderData> JuiceBarManager::CreateOrder(int index, DateTime now, bool forceNoSpeedBonus)
{
    // Takes the order from the front of the saved queue, so each is dealt once and in the order of
    // the tiers. It returns nothing when the queue is empty. The caller has to put the result into
    // its slot and save.
    ProfileJuiceBar& saved = entry();
    if (saved.orders.empty())
        return std::nullopt;
    // The properties are copied here, since the next line erases the element they come from.
    OrderData order{.index = index, .properties = saved.orders.front()};
    saved.orders.erase(saved.orders.begin());
    order.isSpeedBonus = !forceNoSpeedBonus && GetIsSpeedBonus(order.properties, index, now);
    const JuiceBarTutorialState tutorial = saved.currentTutorialState;
    if (tutorial == JuiceBarTutorialState::SHOW_ORDER_TUTORIAL_OVERLAY
        || tutorial == JuiceBarTutorialState::SHOW_SPEED_BONUS_TUTORIAL)
        order.tutorial = OrderTutorialType::SPEED_BONUS;
    order.TryStartSpeedBonus();
    ReportOrderEvent(JuiceBarOrderAction::START, order.properties, order.isSpeedBonus ? 2 : 1);
    return order;
}

// The order tutorial's two bonus states force a bonus, and the other unfinished states forbid one.
// After the tutorial it is a draw, and only if no other slot holds a live bonus.
bool JuiceBarManager::GetIsSpeedBonus(const OrderProperties& order, int index, DateTime now) const
{
    switch (entry().currentTutorialState) {
    case JuiceBarTutorialState::SHOW_ORDER_TUTORIAL_OVERLAY:
    case JuiceBarTutorialState::SHOW_SPEED_BONUS_TUTORIAL: return true;
    case JuiceBarTutorialState::DONE: break;
    default: return false;
    }
    // Without a time it cannot be told whether the other bonuses have run out.
    if (now == DateTime::MIN)
        return false;
    for (const std::optional<OrderData>& other : entry().currentOrders) {
        // An end time of DateTime::MIN is a bonus whose time has not been set yet, and it blocks a
        // second one as well. The slot being filled is skipped, since it may still hold the order
        // that is replaced.
        if (other && other->index != index && other->isSpeedBonus
            && (other->speedBonusEndTime == DateTime::MIN || other->speedBonusEndTime > now))
            return false;
    }
    // With a chance of 0.25 a draw of 0.1 gives the bonus and a draw of 0.3 does not.
    return Random::shared().Value() < order.speedBonusChance;
}

// Deals the next queued order into the slot, replacing what is there, and lengthens the list if
// the slot is past its end. The result is null for a negative index or an empty queue. It points
// into the saved list, so it must not be kept across a later change of that list.
const OrderData* JuiceBarManager::UpdateOrder(int index, DateTime now)
{
    ProfileJuiceBar& saved = entry();
    if (index < 0)
        return nullptr;
    if (saved.currentOrders.size() <= static_cast<size_t>(index))
        saved.currentOrders.resize(static_cast<size_t>(index) + 1);
    std::optional<OrderData> order = CreateOrder(index, now, false);
    saved.currentOrders[static_cast<size_t>(index)] = std::move(order);
    Profile::Save();
    return GetOrder(index);
}

const OrderData* JuiceBarManager::GetOrder(int index) const
{
    const std::optional<OrderData>* slot = TryAt(entry().currentOrders, index);
    return slot && *slot ? &**slot : nullptr;
}

bool JuiceBarManager::CanCompleteOrder(int index) const
{
    const OrderData* order = GetOrder(index);
    return order && CanCompleteOrder(*order);
}

bool JuiceBarManager::CanCompleteOrder(const OrderData& order)
{
    return std::ranges::all_of(order.properties.items, [](const FruitAmount& fruit) {
        // IsFruit is tested first, so that fruitsHeld is not asked for a kind that the profile
        // does not hold.
        return ProfileJuiceBar::IsFruit(fruit.type) && entry().fruitsHeld(fruit.type) >= fruit.amount;
    });
}

// Each order is measured against the whole stock. Two orders that both need the same 3 fruits
// count as 2, although filling one uses them up.
int JuiceBarManager::CountCompleteOrders() const
{
    int count = 0;
    for (int slot = 0; slot < Count(entry().currentOrders); ++slot)
        count += CanCompleteOrder(slot) ? 1 : 0;
    return count;
}

// Spends the fruits and adds the coins, leaving the slot empty until UpdateOrder deals again. The
// bonus is judged by chosenAt, so one that runs out after the player's choice still counts.
bool JuiceBarManager::CompleteOrder(int index, DateTime chosenAt)
{
    if (!CanCompleteOrder(index))
        return false;
    ProfileJuiceBar& saved = entry();
    // A copy, because the slot is emptied before the items and the reward are used.
    const OrderData order = *GetOrder(index);
    const int multiplier = order.speedBonusEndTime > chosenAt ? 2 : 1;
    saved.currentOrders[static_cast<size_t>(index)].reset();
    ReportOrderEvent(JuiceBarOrderAction::END, order.properties, multiplier);
    for (const FruitAmount& fruit : order.properties.items)
        saved.fruitsHeld(fruit.type) -= fruit.amount;
    // Summed in 64 bits and then clamped, so large values cannot overflow. A reward of 30 with the
    // bonus takes a progress of 100 to 160.
    saved.setCurrentProgress(
        ClampToInt(int64_t{saved.currentProgress()} + int64_t{order.properties.reward} * multiplier));
    CountOne(saved.ordersCompleted);
    // Orders that are still ready count as news again, as the stock has changed.
    saved.lastCountCompleteOrders = 0;
    Profile::Save();
    OnOrderCompleted.Raise(1);
    return true;
}

// Tiers

int JuiceBarManager::tiersCount() const
{
    return Count(entry().tiersGoals);
}

// The goals are saved as steps and added up here. With 100, 200 and 300, tier 0 needs 100 and tier
// 1 needs 300. An index out of range is moved to the nearest tier, so 9 gives 600.
int JuiceBarManager::GetGoal(int tierIdx) const
{
    const std::vector<int>& goals = entry().tiersGoals;
    if (goals.empty())
        return 0;
    const int last = std::clamp(tierIdx, 0, Count(goals) - 1);
    return ClampToInt(std::accumulate(goals.begin(), goals.begin() + last + 1, int64_t{0}));
}

bool JuiceBarManager::IsPrizeAvailable(int index) const
{
    // prizesClaimed is both a count and the index of the next prize, because prizes are claimed in
    // order: with 2 claimed, index 2 is the first one left.
    return index >= 0 && index < tiersCount() && index >= entry().prizesClaimed;
}

bool JuiceBarManager::CanClaimPrize(int index) const
{
    return IsPrizeAvailable(index) && entry().currentProgress() >= GetGoal(index);
}

bool JuiceBarManager::CanClaimPrizes() const
{
    for (int index = 0; index < tiersCount(); ++index) {
        if (CanClaimPrize(index))
            return true;
    }
    return false;
}

bool JuiceBarManager::AllPrizesClaimed() const
{
    return entry().prizesClaimed >= tiersCount();
}

std::vector<Reward> JuiceBarManager::GetRewards(int number) const
{
    return RewardManager::instance().GetRewards(fmt::format("{}{}", REWARD_PREFIX, number));
}

// Claims the next unclaimed prize and no other; the rewards are the caller's and are not compared
// with the tier.
bool JuiceBarManager::ClaimPrize(const std::vector<Reward>& rewards)
{
    ProfileJuiceBar& saved = entry();
    if (!CanClaimPrize(saved.prizesClaimed))
        return false;
    const std::string action = ChallengeReport::tier(saved.prizesClaimed + 1);
    // The raised count and the rewards belong in one save. Saved apart, an interruption between
    // them could lose the prize or let it be claimed twice.
    SaveAsOne([&] {
        ++saved.prizesClaimed;
        Profile::Save();
        RewardManager::instance().Claim(
            rewards, std::string(CHALLENGE_NAME), Json::Object({{"challengeAction", action}}));
    });
    ReportChallengeEvent(ChallengeReport::tier(saved.prizesClaimed));
    return true;
}

// Play

bool JuiceBarManager::CanCollectItems() const
{
    return IsEventActive() && entry().startPopupShown;
}

// Draws how many fruits the level gets, then a kind for each. A count of 3 with the kinds 1, 1 and
// 2 gives 2, 1 and 0. The result is also kept for the level's analytics. The details must be
// loaded.
JuiceBarManager::FruitCounts JuiceBarManager::GeneratesItemsCountForLevel()
{
    m_levelItemsGenerated = NoFruits();
    const int count = Utils::GetRandomKeyByWeight(m_properties->itemsInLevelWeights);
    for (int fruit = 0; fruit < count; ++fruit)
        ++m_levelItemsGenerated[Utils::GetRandomKeyByWeight(m_properties->itemsRarityWeights)];
    return m_levelItemsGenerated;
}

void JuiceBarManager::OnItemCollect(const std::string& itemId)
{
    if (!IsEventActive())
        return;
    const std::vector<VisualItemProperties>& set = entry().currentItemSet;
    const auto found = std::ranges::find(set, itemId, &VisualItemProperties::itemId);
    if (found == set.end())
        return ReportWarning("OnItemCollect", fmt::format("no fruit of this event is \"{}\"", itemId));
    // The fruit's place in the event's set gives its kind: the second entry raises the count of
    // KINDS[1].
    ++m_levelItemsCollected[KINDS[found - set.begin()]];
}

void JuiceBarManager::ResetLevelCollectedItems()
{
    m_levelItemsCollected = NoFruits();
}

int JuiceBarManager::levelItemsCollectedTotal() const
{
    int total = 0;
    for (const auto& [kind, count] : m_levelItemsCollected)
        total += count;
    return total;
}

const VisualItemProperties* JuiceBarManager::fruit(JuiceBarFruit kind) const
{
    // Kinds count from 1 and the set from 0. The result is null when the saved set has no such
    // entry.
    return TryAt(entry().currentItemSet, static_cast<int>(kind) - 1);
}

std::string JuiceBarManager::itemId(JuiceBarFruit kind) const
{
    const VisualItemProperties* look = fruit(kind);
    return look ? look->itemId : std::string();
}

void JuiceBarManager::OnVictory()
{
    if (!IsEventActive())
        return;
    // Only a victory hands the level's fruits to the profile; until then they exist in this member
    // alone.
    entry().UpdateItemsCollected(m_levelItemsCollected);
    Profile::Save();
}

// Home

bool JuiceBarManager::IsGoingToShowStartPopup() const
{
    // m_levelsPlayed starts again at 0 with each run and each new event, so the popup waits until
    // a level has been completed since then.
    return IsEventActive() && m_levelsPlayed >= 1 && !entry().startPopupShown;
}

bool JuiceBarManager::IsGoingToMoveToScreen() const
{
    // Ready orders must exceed the count recorded at the last visit, but a claimable prize is
    // enough at any count. The flag then limits the move to once until another level starts.
    return !m_didMoveToScreen && entry().startPopupShown && IsEventActive()
        && (CountCompleteOrders() > entry().lastCountCompleteOrders || CanClaimPrizes());
}

bool JuiceBarManager::HandleMoveToScreen()
{
    if (!IsGoingToMoveToScreen())
        return false;
    m_didMoveToScreen = true;
    // Recorded so that the same orders do not bring the player back: after a visit with 2 ready,
    // it takes a third.
    entry().lastCountCompleteOrders = CountCompleteOrders();
    Profile::Save();
    return true;
}

// Analytics

void JuiceBarManager::ReportChallengeEvent(std::string_view action) const
{
    const ProfileJuiceBar& saved = entry();
    ChallengeReport(CHALLENGE_NAME)
        .progress(saved.ordersCompleted)
        .id(saved.startTime)
        .action(action)
        .minutesLeft(std::max(saved.endTime - Clock::utcNow(), TimeSpan::ZERO))
        .Add("challengeEndTime", JSONUtils::EncodeDate(saved.endTime))
        .Add("challengeProperties", saved.challengeName)
        .Send();
}

// Orders and tiers are saved from 0 and reported from 1. The multiplier shows whether the bonus
// counts, and only an ended order reports coins received: a reward of 30 with multiplier 2 gives
// 60.
void JuiceBarManager::ReportOrderEvent(JuiceBarOrderAction action, const OrderProperties& order, int multiplier)
{
    const ProfileJuiceBar& saved = entry();
    const bool isEnd = action == JuiceBarOrderAction::END;
    Json parameters = Json::Object({{"challengeID", saved.startTime.ToString("ddMMyyyy")},
        {"challengeName", CHALLENGE_NAME}, {"juiceBarTier", saved.prizesClaimed + 1}, {"orderNum", order.id + 1},
        {"orderTarget", FruitText(AsCounts(order.items))}, {"orderCoinsTarget", order.reward},
        {"orderSpeedBonusActive", multiplier > 1}, {"orderSpeedBonusTime", order.speedBonusTime},
        {"challengeProperties", saved.challengeName}});
    if (isEnd)
        parameters.Set("orderCoinsReceived", ClampToInt(int64_t{multiplier} * order.reward));
    AnalyticsManager::ReportEvent(isEnd ? "orderEnded" : "orderStart", std::move(parameters));
}

Json JuiceBarManager::GetLevelEndedAnalyticsParams(const Level& level, bool /*victory*/) const
{
    // Other modes, and levels played without an active event, add no parameters.
    if (level.mode() != Level::Mode::STANDARD || !IsEventActive())
        return {};
    return Json::Object({{"juiceBarItemCollected", FruitText(m_levelItemsCollected)},
        {"juiceBarTotalItemLevel", FruitText(m_levelItemsGenerated)}, {"juiceBarTier", entry().prizesClaimed + 1},
        {"orderSpeedBonusActive", AnalyticsIsSpeedBonusActive()}});
}

bool JuiceBarManager::AnalyticsIsSpeedBonusActive()
{
    const DateTime now = Clock::utcNow();
    // A bonus whose end time is still DateTime::MIN has not started and does not count as active.
    return std::ranges::any_of(entry().currentOrders,
        [&](const std::optional<OrderData>& order) { return order && order->speedBonusEndTime > now; });
}

void JuiceBarManager::ReportWarning(std::string_view where, std::string_view what) const
{
    AnalyticsManager::ReportEvent("warning",
        Json::Object({{"warningType", "Juice Bar catch"}, {"warningInfo", fmt::format("{}, {}", where, what)}}));
}

} // namespace rummage
