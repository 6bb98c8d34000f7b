/*
 * Keeps the decoration event's economy: what a level earns, what a colour costs and which reward
 * tier is due. Items counted during an attempt are added to the profile entry's currency on
 * victory, TryToBuyStep spends them, and the stepsDone it raises decide the tiers, which ClaimTier
 * marks as paid. This progress lives in the profile entry and outlasts the session, while the
 * counts of the level in play and of the levels played live in the object and start again from 0.
 */
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"

#include "base/Clock.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"

#include <algorithm>

namespace rummage {

using Status = RevealEventStatus;

ProfileDecorationExpansionEvent& DecorationExpansionEventManager::entry()
{
    return Profile::instance().decorationExpansionEvent();
}

void DecorationExpansionEventManager::Init()
{
    auto properties = std::make_unique<DecorationExpansionEventProperties>();
    if (!ReadDetails(DETAILS_PATH, [&](const Json& details) { properties->DeserializeDetails(details); }))
        return;
    // Stored before StartUp, because LoadScene uses m_properties without a check. When the details
    // cannot be read, Init stops above and m_properties stays null, which the methods that work
    // out prices and tiers allow for.
    m_properties = std::move(properties);
    StartUp(m_properties->eventsTimeSchedule);
    Level::OnComplete.Subscribe(this, [this](Level&) { ++m_levelsPlayed; });
    m_levelsPlayed = 0;
}

RevealEventSave DecorationExpansionEventManager::saved() const
{
    ProfileDecorationExpansionEvent& event = entry();
    return {event.isEventRunning, event.startTime, event.endTime, event.currentEventId};
}

void DecorationExpansionEventManager::LoadScene(const Json& scene, int /*visualEventId*/)
{
    m_properties->LoadEventData(scene);
}

void DecorationExpansionEventManager::OnEventStarted(const RevealEventWindow& window)
{
    ProfileDecorationExpansionEvent& event = entry();
    event.analyticsID = window.endTime.ToString("ddMMyyyy");
    event.eventName = m_properties->currentEventName;
    event.showedStartPopup = false;
    event.showedTutorialHand = false;
    Profile::Save();
    // The start popup waits for a level completed after this point, see IsGoingToShowPopup.
    m_levelsPlayed = 0;
    ReportActionEvent("started", -1, -1);
}

void DecorationExpansionEventManager::OnEventEnded()
{
    // Reported first, while the entry still holds the data of the event.
    ReportActionEvent("ended", -1, -1);
    entry().ResetEvent();
}

// Items in levels

bool DecorationExpansionEventManager::CanCollectItems() const
{
    return status() == Status::ACTIVE && entry().showedStartPopup;
}

int DecorationExpansionEventManager::GeneratesItemsCountForLevel()
{
    int count = 0;
    // Nothing is dealt once the buckets held and spent cover every colour, or when there are no
    // weights to draw from.
    if (m_properties && HowMuchMoreCurrencyNeeded() >= 1 && !m_properties->itemsInLevelWeights.empty())
        count = Utils::GetRandomKeyByWeight(m_properties->itemsInLevelWeights);
    // Stored also when 0, so the number of the previous board does not linger.
    m_currencyGeneratedCount = count;
    Log::Info("Generated num of items for decoration event: {}", count);
    return count;
}

void DecorationExpansionEventManager::OnItemCollect()
{
    if (status() == Status::ACTIVE)
        ++m_currencyCollectCount;
}

void DecorationExpansionEventManager::ResetAnalyticsTotalItemLevel()
{
    if (m_properties)
        m_properties->analyticsTotalItemLevel = {};
}

// Banks the items of a won attempt and saves before the listeners hear of it. The count is not
// zeroed here: ResetLevelCounts has to run before the next attempt, or the same items would be
// banked again.
void DecorationExpansionEventManager::OnLevelVictory(Level& /*level*/)
{
    if (m_currencyCollectCount < 1)
        return;
    entry().currency += m_currencyCollectCount;
    Profile::Save();
    OnDecorationItemsCollected.Raise(m_currencyCollectCount);
}

// Steps and prices

bool DecorationExpansionEventManager::IsAnyStepAvailable() const
{
    return std::ranges::any_of(entry().stepsDone, [](int done) { return done < MAX_COLOR_BUTTON_COUNT; });
}

bool DecorationExpansionEventManager::IsFirstDecorationStep() const
{
    return std::ranges::all_of(entry().stepsDone, [](int done) { return done == 0; });
}

bool DecorationExpansionEventManager::CanUseSomeStep() const
{
    if (IsFirstDecorationStep())
        return true;
    const ProfileDecorationExpansionEvent& event = entry();
    // Only the next colour of a step counts. With 2 done, the price of choice 3 is compared with
    // the buckets; a step with 5 done is passed over.
    return std::ranges::any_of(event.stepsDone,
        [&](int done) { return done < MAX_COLOR_BUTTON_COUNT && event.currency >= GetPriceForStep(done + 1); });
}

int DecorationExpansionEventManager::ListPrice(int choiceNum) const
{
    if (!m_properties || choiceNum < 1 || choiceNum > static_cast<int>(m_properties->prices.size()))
        return MISSING_PRICE;
    return m_properties->prices[static_cast<size_t>(choiceNum - 1)];
}

int DecorationExpansionEventManager::GetPriceForStep(int choiceNum) const
{
    return IsFirstDecorationStep() ? 0 : ListPrice(choiceNum);
}

bool DecorationExpansionEventManager::IsCurrencyEnoughForStep(int choiceNum) const
{
    return entry().currency >= GetPriceForStep(choiceNum);
}

bool DecorationExpansionEventManager::TryToBuyStep(int stepNum, int choiceNum)
{
    ProfileDecorationExpansionEvent& event = entry();
    // Read before stepsDone changes, since the first purchase is free only while every step is at
    // 0.
    const int price = GetPriceForStep(choiceNum);
    if (stepNum < 0 || stepNum >= MAX_STEPS || event.currency < price)
        return false;
    auto& done = event.stepsDone[static_cast<size_t>(stepNum)];
    // stepsDone is the highest colour bought and stepsSet the one applied.
    done = std::max(done, choiceNum);
    event.stepsSet[static_cast<size_t>(stepNum)] = choiceNum;
    event.currency -= price;
    ReportActionEvent("paint", stepNum + 1, choiceNum);
    Profile::Save();
    if (!IsAnyStepAvailable())
        ReportActionEvent("completed", -1, -1);
    return true;
}

void DecorationExpansionEventManager::SwitchChoiceForStep(int stepNum, int choiceNum)
{
    if (stepNum < 0 || stepNum >= MAX_STEPS)
        return;
    ProfileDecorationExpansionEvent& event = entry();
    auto& done = event.stepsDone[static_cast<size_t>(stepNum)];
    // Going back to a lower colour keeps what was bought: with 5 done, choosing 2 sets stepsSet to
    // 2 and leaves stepsDone at 5.
    done = std::max(done, choiceNum);
    event.stepsSet[static_cast<size_t>(stepNum)] = choiceNum;
    Profile::Save();
    ReportActionEvent("repaint", stepNum + 1, choiceNum);
}

// With list prices 10, 20 and 30, a step with 3 done adds 60. ListPrice is used rather than
// GetPriceForStep, so the sum stays comparable with the full cost in HowMuchMoreCurrencyNeeded.
int DecorationExpansionEventManager::GetSpentBucketsCount() const
{
    int64_t spent = 0;
    for (const int done : entry().stepsDone) {
        // A damaged save may count more colours than a step has.
        for (int choice = 1; choice <= std::min(done, MAX_COLOR_BUTTON_COUNT); ++choice)
            spent += ListPrice(choice);
    }
    return ClampToInt(spent);
}

int DecorationExpansionEventManager::HowMuchMoreCurrencyNeeded() const
{
    int64_t all = 0;
    if (m_properties) {
        for (const int price : m_properties->prices)
            all += price;
    }
    // With prices that add up to 100 a step, ten steps cost 1000; 60 spent and 40 held leave 900.
    const int64_t needed = all * MAX_STEPS - GetSpentBucketsCount() - entry().currency;
    return ClampToInt(std::max<int64_t>(0, needed));
}

// Tiers

int DecorationExpansionEventManager::GetBoughtDecorationsCount() const
{
    int count = 0;
    for (const int done : entry().stepsDone)
        count = ClampToInt(int64_t{count} + done);
    // The sum is made in 64 bits and clamped at each step, so that large values in a save cannot
    // overflow it.
    return count;
}

// A tier is reached when the count exceeds its target, not when it equals it. With targets 4 and
// 9, a count of 4 still works towards tier 1, 5 towards tier 2, and 12 stays at 2. The targets
// have to be in rising order.
int DecorationExpansionEventManager::GetCurrentTier() const
{
    if (!m_properties)
        return 0;
    const int count = GetBoughtDecorationsCount();
    const auto& tiers = m_properties->targets;
    for (size_t k = 0; k < tiers.size(); ++k) {
        if (tiers[k].target >= count)
            return static_cast<int>(k) + 1;
    }
    return static_cast<int>(tiers.size());
}

// Searches from the top by the same rule: with targets 4 and 9, a count of 4 gives 0, 5 gives 1
// and 10 gives 2.
int DecorationExpansionEventManager::GetUnclaimedReward() const
{
    if (!m_properties)
        return 0;
    const int count = GetBoughtDecorationsCount();
    const auto& tiers = m_properties->targets;
    for (size_t k = tiers.size(); k > 0; --k) {
        if (tiers[k - 1].target < count)
            return static_cast<int>(k);
    }
    return 0;
}

// Tiers are paid one at a time: with 1 claimed and 3 reached, the next is 2.
int DecorationExpansionEventManager::GetNextPendingTier() const
{
    const int claimed = entry().claimedReward;
    return claimed < GetUnclaimedReward() ? claimed + 1 : 0;
}

int DecorationExpansionEventManager::GetBoughtDecorationsCountForCurrentTier() const
{
    const int count = GetBoughtDecorationsCount();
    const int claimed = entry().claimedReward;
    if (claimed == 0 || !m_properties || m_properties->targets.empty())
        return count;
    const int tiers = static_cast<int>(m_properties->targets.size());
    // The last paid tier was reached at its target plus 1. With target 4 and a count of 7 this
    // gives 7 - 5 = 2. The min keeps a claimed number beyond the table inside it.
    return count - (m_properties->targets[static_cast<size_t>(std::min(claimed, tiers) - 1)].target + 1);
}

std::vector<Reward> DecorationExpansionEventManager::GetRewards(int rewardTier) const
{
    if (!m_properties || rewardTier <= 0 || rewardTier > static_cast<int>(m_properties->targets.size()))
        return {};
    return RewardManager::instance().GetRewards(m_properties->targets[static_cast<size_t>(rewardTier - 1)].reward);
}

// Takes the rewards from the caller because another GetRewards call could roll different ones. The
// max keeps an earlier tier from lowering what is marked as paid.
void DecorationExpansionEventManager::ClaimTier(int tier, const std::vector<Reward>& rewards)
{
    entry().claimedReward = std::max(entry().claimedReward, tier);
    RewardManager::instance().Claim(rewards, std::string(TRANSACTION), RewardParams(tier));
}

// The home screen's chain

bool DecorationExpansionEventManager::IsGoingToShowPopup() const
{
    // m_levelsPlayed is not saved, so in a new session the popup waits for a completed level
    // again.
    return isUnlocked() && status() == Status::ACTIVE && isCurrentEventLoad() && m_levelsPlayed > 0
        && !entry().showedStartPopup;
}

bool DecorationExpansionEventManager::HandleStartPopup()
{
    if (!IsGoingToShowPopup())
        return false;
    entry().showedStartPopup = true;
    Profile::Save();
    return true;
}

bool DecorationExpansionEventManager::IsGoingToMoveToScreen() const
{
    // Opening by itself is off unless the config turns it on, and happens only while some colour
    // can be taken.
    return IsAnyStepAvailable() && !didMoveToScreen() && isUnlocked() && status() == Status::ACTIVE
        && isCurrentEventLoad() && CanUseSomeStep()
        && Config::instance().GetValue("decorationExpansionEvent.autoOpenScreen", false);
}

bool DecorationExpansionEventManager::HandleMoveToScreen()
{
    if (!IsGoingToMoveToScreen())
        return false;
    MarkMovedToScreen();
    return true;
}

bool DecorationExpansionEventManager::shouldShowButtonLocked() const
{
    if (status() != Status::LOCKED || !Clock::isReady())
        return false;
    const DateTime now = Clock::utcNow();
    // Both ends of a window count as inside it.
    return std::ranges::any_of(eventsTimeSchedule(),
        [&](const RevealEventWindow& window) { return window.startTime <= now && now <= window.endTime; });
}

} // namespace rummage
