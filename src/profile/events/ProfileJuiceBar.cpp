/*
 * Runs the stored side of the juice bar event: orders, coins towards the tiers and fruits held.
 * Orders nest their properties, which nest the fruits they ask for, and each level lists its own
 * fields. Changes to coins and collected fruits are stored first and announced by events
 * afterwards, so listeners read the new state.
 */
#include "profile/events/ProfileJuiceBar.h"

#include "base/Clock.h"
#include "engine/values/Checked.h"
#include "profile/Fields.h"

#include <algorithm>
#include <numeric>

namespace rummage {

void FruitAmount::List(Fields& fields)
{
    fields.Add("type", type);
    fields.Amount("amount", amount);
}

void VisualItemProperties::List(Fields& fields)
{
    fields.Add("name", name);
    fields.Add("itemId", itemId);
    fields.Add("screenIcon", screenIconPath);
    fields.Add("tumbleIcon", tumbleIconPath);
    fields.Add("colorGroup", colorGroup);
}

void OrderProperties::List(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("reward", reward);
    fields.Add("speedBonusTime", speedBonusTime);
    fields.Add("speedBonusChance", speedBonusChance);
    // An order has one entry per fruit type; if a type is repeated, the last entry counts.
    fields.Keyed("items", items, &FruitAmount::type, Fields::Repeat::KEEP_LAST);
}

void OrderData::List(Fields& fields)
{
    fields.Add("index", index);
    fields.Add("properties", properties);
    fields.Add("tutorial", tutorial);
    fields.Add("isExpiredAnimationShown", isExpiredAnimationShown);
    fields.Add("isSpeedBonus", isSpeedBonus);
    fields.Add("speedBonusEndTime", speedBonusEndTime);
}

// Starts the countdown at most once: a set end time makes later calls return false. Outside the
// tutorial it also waits for the clock to be ready, since the end time is worked out from it.
bool OrderData::TryStartSpeedBonus()
{
    if (!isSpeedBonus || speedBonusEndTime != DateTime() || !(Clock::isReady() || isSpeedBonusTutorial()))
        return false;
    speedBonusEndTime = Clock::utcNow().AddMinutes(properties.speedBonusTime);
    return true;
}

void ProfileJuiceBar::List(Fields& fields)
{
    fields.Lasting("currentTutorialState", currentTutorialState);
    fields.Add("challengeName", challengeName);
    fields.Amount("ordersCompleted", ordersCompleted);
    fields.Add("startTime", startTime);
    fields.Lasting("lastEventStartTime", lastEventStartTime);
    fields.Add("endTime", endTime);
    fields.Amount("prizesClaimed", prizesClaimed);
    fields.Add("startPopupShown", startPopupShown);
    fields.Add("endPopupShown", endPopupShown);
    // Only the load holds the coins at 0 or more; the setter takes what it is given. Loading
    // through it also raises OnProgressChanged.
    fields.Property(
        "currentProgress", m_currentProgress, [this](int coins) { setCurrentProgress(std::max(coins, 0)); });
    fields.Amount("lastCountCompleteOrders", lastCountCompleteOrders);
    fields.Add("tiersGoals", tiersGoals);
    fields.Add("currentItemSet", currentItemSet);
    fields.Amount("itemsCollected", itemsCollected, std::vector<int>(FRUIT_KINDS));
    fields.Add("orders", orders);
    fields.Add("currentOrders", currentOrders);
}

void ProfileJuiceBar::setCurrentProgress(int coins)
{
    m_currentProgress = coins;
    OnProgressChanged.Raise();
}

// The goals are steps that add up: 100, 200 and 300 give 600, and no goals give 0. The int64_t
// start value makes the whole sum 64-bit, so a large total is clamped instead of overflowing.
int ProfileJuiceBar::finalGoal() const
{
    return ClampToInt(std::accumulate(tiersGoals.begin(), tiersGoals.end(), int64_t{0}));
}

int& ProfileJuiceBar::fruitsHeld(JuiceBarFruit kind)
{
    // A list shorter than the number of kinds is padded with zeros, so that each kind has a slot.
    if (itemsCollected.size() < FRUIT_KINDS)
        itemsCollected.resize(FRUIT_KINDS);
    // Kinds count from 1, so kind 1 is in slot 0. A kind of 0 wraps to a huge index, and at()
    // throws.
    return itemsCollected.at(static_cast<size_t>(kind) - 1);
}

void ProfileJuiceBar::AddFruits(JuiceBarFruit kind, int count)
{
    int& held = fruitsHeld(kind);
    // Added in 64 bits and then clamped, so a full count stays at the int limit. A negative count
    // takes fruits away.
    held = ClampToInt(int64_t{held} + count);
}

void ProfileJuiceBar::UpdateItemsCollected(const FruitCounts& collected)
{
    int total = 0;
    for (const auto& [kind, count] : collected)
        total += count;
    // An empty or all-zero collection changes nothing and raises no event.
    if (total < 1)
        return;

    // The whole collection is added before either event is raised, so no listener sees it half
    // counted.
    for (const auto& [kind, count] : collected)
        AddFruits(kind, count);
    OnItemsCollected.Raise(collected);
    OnItemsCollectedChanged.Raise();
}

// The last start time is a Lasting field that ResetEvent keeps, so forgetting it takes the
// explicit step below.
void ProfileJuiceBar::ResetCurrentEvent(bool clearLastEventStartTime)
{
    ResetEvent();
    if (clearLastEventStartTime)
        lastEventStartTime = {};
}

} // namespace rummage
