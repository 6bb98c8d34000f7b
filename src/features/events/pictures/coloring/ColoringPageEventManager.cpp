/*
 * Keeps the rules of the colouring page over one saved profile entry: buckets won, colours
 * unlocked, tiers completed. A won level adds its buckets to the balance, BoughtColor turns
 * balance into an unlocked colour and a step toward the tier, and CompleteTier takes the tier's
 * goal off that step count. The palette, goals and weights come from the details that Init reads;
 * until then the figures that need them read as 0. Counts for one board and for the progress bar
 * live in members and are not saved, unlike the entry, which is written after each change of
 * balance, colour or tier.
 */
#include "features/events/pictures/coloring/ColoringPageEventManager.h"

#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/pictures/ProfileColoringPageEvent.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {

using Status = RevealEventStatus;

ProfileColoringPageEvent& ColoringPageEventManager::entry()
{
    return Profile::instance().coloringPageEvent();
}

void ColoringPageEventManager::Init()
{
    auto properties = std::make_unique<ColoringEventProperties>();
    // The details are parsed into a local object, so a failed read leaves m_properties null and no
    // schedule is started.
    if (!ReadDetails(DETAILS_PATH, [&](const Json& details) { properties->DeserializeDetails(details); }))
        return;
    m_properties = std::move(properties);
    // m_properties has to be in place by now: LoadScene and OnEventStarted use it without a null
    // check.
    StartUp(m_properties->eventsTimeSchedule);
}

RevealEventSave ColoringPageEventManager::saved() const
{
    ProfileColoringPageEvent& event = entry();
    return {event.isEventRunning, event.startTime, event.endTime, event.currentEventId};
}

void ColoringPageEventManager::LoadScene(const Json& scene, int /*visualEventId*/)
{
    m_properties->LoadEventData(scene);
}

DateTime ColoringPageEventManager::endDate() const
{
    return entry().endTime;
}

void ColoringPageEventManager::OnEventStarted(const RevealEventWindow& window)
{
    ProfileColoringPageEvent& event = entry();
    // The id is the day the window opens: a start on 5 March 2024 gives "05032024".
    event.analyticsID = window.startTime.ToString("ddMMyyyy");
    event.eventName = m_properties->currentEventName;
    event.showedStartPopup = false;
    event.showedTutorialHand = false;
    // Colour 0 is the starting colour. A list of size 1 therefore means that nothing has been
    // bought yet, and the counts below subtract this entry.
    event.unlockedColorsId.push_back(0);
    Profile::Save();
    ReportActionEvent("started");
}

void ColoringPageEventManager::OnEventEnded()
{
    // The report reads the id, balance and tier from the entry, so it has to go out before the
    // reset.
    ReportActionEvent("ended");
    entry().ResetEvent();
}

bool ColoringPageEventManager::TryEndCurrentEvent()
{
    ProfileColoringPageEvent& event = entry();
    // An unready clock counts as not ended, and the end time itself as past. The cleared name
    // makes a second call return false.
    if (event.eventName.empty() || !Clock::isReady() || Clock::utcNow() < event.endTime)
        return false;
    event.eventName.clear();
    Profile::Save();
    return true;
}

// Buckets in levels

bool ColoringPageEventManager::CanCollectItems() const
{
    return IsEventActive() && entry().showedStartPopup;
}

int ColoringPageEventManager::GeneratesItemsCountForLevel()
{
    if (!m_properties || !NeedToGenerateMoreCurrency())
        return 0;
    m_currencyGeneratedCount = m_properties->itemsInLevelWeights.empty()
        ? 0
        : Utils::GetRandomKeyByWeight(m_properties->itemsInLevelWeights);
    return m_currencyGeneratedCount;
}

int ColoringPageEventManager::BucketsForNextBoard()
{
    // Zeroed first because GeneratesItemsCountForLevel can return early without touching the
    // count, and the analytics would then repeat the previous board's number.
    m_currencyGeneratedCount = 0;
    return CanCollectItems() ? GeneratesItemsCountForLevel() : 0;
}

int ColoringPageEventManager::HowMuchMoreCurrencyNeeded() const
{
    if (!m_properties)
        return 0;
    // With a palette of 20, 5 colours unlocked, a price of 50 and a balance of 200: 20 - 5 + 1 =
    // 16 colours, 16 * 50 - 200 = 600 buckets. The sum is done in 64 bits and clamped only at the
    // end.
    const int64_t left = int64_t{m_properties->maxAmountOfColors()} - unlockedCount() + 1;
    return ClampToInt(std::max<int64_t>(0, int64_t{GetCurrencyPriceForColor()} * left - entry().currency));
}

void ColoringPageEventManager::OnLevelVictory(Level& /*level*/)
{
    // The count is read but not cleared here. ResetLevelCounts has to run before the next attempt,
    // or the same buckets would be credited twice.
    const int collected = m_currencyCollectCount;
    if (collected < 1)
        return;
    entry().currency += collected;
    Profile::Save();
    OnColoringBucketItemsCollected.Raise(collected);
}

// Colours

int ColoringPageEventManager::unlockedCount() const
{
    return static_cast<int>(entry().unlockedColorsId.size());
}

int ColoringPageEventManager::GetCurrencyPriceForColor() const
{
    if (!m_properties)
        return 0;
    const float multiplier = Config::instance().GetValue("coloringEvent.targetItemsCountMultiplier", 0.0f);
    // A base price of 45 with a multiplier of 1.5 gives 67.5, charged as 70. Without the config
    // value the multiplier, and so the price, is 0.
    const float price = multiplier * static_cast<float>(m_properties->priceOfAColor);
    return RoundToInt(Utils::RoundToNearest(price, 10.0f));
}

bool ColoringPageEventManager::CanBuyColor() const
{
    // Compares balance and price only; whether a colour is left to buy is a separate question for
    // the caller.
    return entry().currency >= GetCurrencyPriceForColor();
}

int ColoringPageEventManager::ColorsLeftToBuy() const
{
    // The starting colour is not part of the palette's number: 20 colours with 5 unlocked leave 20
    // - 4 = 16.
    return m_properties ? std::max(0, m_properties->maxAmountOfColors() - (unlockedCount() - 1)) : 0;
}

void ColoringPageEventManager::BoughtColor(const ColorsDetails& color)
{
    ProfileColoringPageEvent& event = entry();
    // Two counts move together: the saved one drives the tier, this one remembers how much of it
    // the bar has yet to show.
    ++m_colorsBought;
    CountOne(event.amountColorsBought);
    // The first colour after the starting one is free.
    if (event.unlockedColorsId.size() >= 2)
        event.currency -= GetCurrencyPriceForColor();
    // Appended after the price check, which must see the size without this colour: 1 there means
    // that only the starting colour is held.
    event.unlockedColorsId.push_back(color.id);
    OnColoringColorCollected.Raise();
    ReportActionEvent(fmt::format("paint({})", color.id));
    Profile::Save();
    if (!AreColorsLeftToBuy())
        ReportActionEvent(fmt::format("completed({})", color.id));
}

std::vector<ColoringPageEventManager::ColorsDetails> ColoringPageEventManager::GetAvailableColors() const
{
    std::vector<ColorsDetails> available;
    if (!m_properties)
        return available;
    const std::vector<int>& unlocked = entry().unlockedColorsId;
    for (const ColorsDetails& color : m_properties->colorsDetails) {
        if (std::ranges::find(unlocked, color.id) == unlocked.end())
            available.push_back(color);
    }
    return available;
}

void ColoringPageEventManager::SetCurrentColor(const ColorsDetails& color)
{
    m_currentSelectedColor = color;
    // A separate flag is needed because the colour itself stays stored after the player deselects
    // it.
    m_hasSelectedColor = true;
}

int ColoringPageEventManager::GetAmountOfSpecialColorsBought() const
{
    if (!m_properties)
        return 0;
    // An id that the palette lacks counts as not special and so falls among the normal ones: 6
    // unlocked with 2 special gives 4 normal.
    return static_cast<int>(std::ranges::count_if(entry().unlockedColorsId, [this](int id) {
        const ColorsDetails* color = m_properties->FindColor(id);
        return color && color->isSpecial();
    }));
}

int ColoringPageEventManager::GetAmountOfNormalColorsBought() const
{
    return unlockedCount() - GetAmountOfSpecialColorsBought();
}

// Tiers

int ColoringPageEventManager::tierGoal() const
{
    if (!m_properties)
        return 0;
    // After the last tier currentTier equals MAX_REWARDS, one past the final index, so it is held
    // to the last goal.
    return m_properties->tiersGoal[std::clamp(entry().currentTier, 0, MAX_REWARDS - 1)];
}

std::string ColoringPageEventManager::reward() const
{
    // currentTier counts from 0 and the tables from 1: tier 3 in progress reads
    // "coloringPageEventTier4".
    return fmt::format(fmt::runtime(REWARD_NAME), std::clamp(entry().currentTier + 1, 0, MAX_REWARDS));
}

std::vector<Reward> ColoringPageEventManager::GetRewards(int tier) const
{
    return RewardManager::instance().GetRewards(fmt::format(fmt::runtime(REWARD_NAME), tier));
}

bool ColoringPageEventManager::IsOnLastTier() const
{
    return entry().currentTier == MAX_REWARDS - 1;
}

bool ColoringPageEventManager::ReachedFinalTier() const
{
    return entry().currentTier >= MAX_REWARDS;
}

int ColoringPageEventManager::tierItemsCollected() const
{
    return entry().amountColorsBought;
}

int ColoringPageEventManager::tierItemsCollectedBeforeLevel() const
{
    // With 3 colours saved and 1 not yet shown, the bar starts from 2. A finished page starts
    // full.
    return status() == Status::DONE ? tierGoal() : entry().amountColorsBought - m_colorsBought;
}

bool ColoringPageEventManager::IsTierFull() const
{
    // The first two conditions matter because tierGoal gives 0 without details, which any count
    // would reach.
    return isUnlocked() && isCurrentEventLoad() && entry().amountColorsBought >= tierGoal();
}

std::string ColoringPageEventManager::TierTransaction(int tier)
{
    return fmt::format("coloringPage({})", tier);
}

void ColoringPageEventManager::CheatUnlockAllColors()
{
    std::vector<int>& unlocked = entry().unlockedColorsId;
    // GetAvailableColors returns its own list, so growing the unlocked ids does not disturb the
    // loop. The purchase count stays as it is, so no tier advances.
    for (const ColorsDetails& color : GetAvailableColors())
        unlocked.push_back(color.id);
    Profile::Save();
}

void ColoringPageEventManager::CheatUpdateTier(int tier)
{
    entry().currentTier = std::clamp(tier, 0, MAX_REWARDS);
    Profile::Save();
}

bool ColoringPageEventManager::CompleteTier(const std::vector<Reward>& rewards)
{
    if (!IsTierFull() || ReachedFinalTier())
        return false;
    ProfileColoringPageEvent& event = entry();
    const std::string name = m_properties->currentEventName.empty() ? event.eventName : m_properties->currentEventName;
    SaveAsOne([&] {
        // The goal is taken off before the tier moves on, since tierGoal reads currentTier.
        // Surplus carries over: 7 colours against a goal of 5 leave 2 for the next tier.
        event.amountColorsBought -= tierGoal();
        ++event.currentTier;
        const Json extra = Json::Object(
            {{"challengeAction", "progress"}, {"challengeActionNum", event.currentTier}, {"challengeName", name}});
        // After the increment currentTier is the completed tier's number from 1, as
        // TierTransaction expects.
        RewardManager::instance().Claim(rewards, TierTransaction(event.currentTier), extra);
        Profile::Save();
    });
    return true;
}

// The home screen's chain

bool ColoringPageEventManager::isGoingToShowPopup() const
{
    return isUnlocked() && status() == Status::ACTIVE && isCurrentEventLoad() && !entry().showedStartPopup;
}

bool ColoringPageEventManager::HandlePopup()
{
    if (!isGoingToShowPopup())
        return false;
    // This mark also opens the supply of buckets, as CanCollectItems waits for it.
    entry().showedStartPopup = true;
    Profile::Save();
    return true;
}

bool ColoringPageEventManager::IsGoingToMoveToScreen() const
{
    // Without a running page the price is no reason to open the screen: at a price of 0 it would open after every
    // level.
    if (status() != Status::ACTIVE || !isCurrentEventLoad())
        return false;
    return !ReachedFinalTier() && !didMoveToScreen() && CanBuyColor();
}

bool ColoringPageEventManager::HandleMoveToScreen()
{
    if (!IsGoingToMoveToScreen())
        return false;
    MarkMovedToScreen();
    return true;
}

bool ColoringPageEventManager::shouldShowButtonLocked() const
{
    if (status() != Status::LOCKED || !Clock::isReady())
        return false;
    const DateTime now = Clock::utcNow();
    return std::ranges::any_of(eventsTimeSchedule(),
        [now](const RevealEventWindow& window) { return window.startTime <= now && now <= window.endTime; });
}

// Analytics

void ColoringPageEventManager::ReportActionEvent(std::string_view action) const
{
    if (!m_properties)
        return;
    const ProfileColoringPageEvent& event = entry();
    Json parameters = Json::Object();
    parameters.Set(
        "coloringPageId", event.analyticsID.empty() ? event.startTime.ToString("ddMMyyyy") : event.analyticsID);
    parameters.Set(
        "challengeName", m_properties->currentEventName.empty() ? event.eventName : m_properties->currentEventName);
    parameters.Set("challengeAction", action);
    const TimeSpan left
        = action == "started" ? std::max(event.endTime - Clock::utcNow(), TimeSpan::ZERO) : timeRemaining();
    parameters.Set("challengeTimeLeft", TruncateToInt(left.totalMinutes()));
    parameters.Set("currencyBalance", event.currency.value());
    parameters.Set("coloringPageTier", event.currentTier);
    // Counts of zero are left out of the report instead of being sent as 0.
    if (const int normal = GetAmountOfNormalColorsBought(); normal > 0)
        parameters.Set("bucketColorAmount", normal);
    if (const int special = GetAmountOfSpecialColorsBought(); special > 0)
        parameters.Set("bucketColorSpecialAmount", special);
    AnalyticsManager::ReportEvent("coloringPage", std::move(parameters));
}

Json ColoringPageEventManager::GetLevelEndedAnalyticsParams(const Level& level, bool /*victory*/) const
{
    // Other level modes and pages in any status but ACTIVE, DONE included, add no parameters.
    if (level.mode() != Level::Mode::STANDARD || status() != Status::ACTIVE)
        return {};
    return Json::Object({{"coloringPageTotalItemLevel", m_currencyGeneratedCount},
        {"coloringPageCollected", m_currencyCollectCount}, {"coloringPageTier", entry().currentTier}});
}

} // namespace rummage
