/*
 * Sends clocks on their flight and credits their seconds to the level. A clock is either a tapped
 * item's own object or one spawned at a locator; it animates itself and raises OnDeactivated on
 * arrival, which is where the time is added. The references to the clocks are kept so that Reset
 * can remove them and activeBoosters can count them.
 */
#include "level/specials/ExtraTime.h"

#include "app/audio/SoundEffectManager.h"
#include "level/Level.h"
#include "level/boosters/BoosterTargets.h"
#include "level/collector/CommonCounter.h"
#include "level/items/Item.h"
#include "level/specials/ExtraTimeItem.h"

#include <algorithm>

namespace rummage {

void ExtraTime::Init(Level& level, Object& gameplayOverlay, SpawnLocators locators)
{
    m_level = level;
    m_gameplayOverlay = gameplayOverlay;
    m_spawnLocators = std::move(locators);
}

void ExtraTime::Reset()
{
    StopAllCoroutines();
    // The list is emptied before the clocks are destroyed, so code that runs during destruction
    // finds no old entries.
    for (const Ref<ExtraTimeItem>& clock : std::exchange(m_items, {})) {
        if (clock)
            clock->object().Destroy();
    }
}

void ExtraTime::OnEnable()
{
    CommonCounter::OnInit.Subscribe(this, &ExtraTime::OnCounterInit);
    ExtraTimeItem::OnDeactivated.Subscribe(
        this, [this](ExtraTimeItem&, float seconds) { m_level->setTimeRemaining(m_level->timeRemaining() + seconds); });
}

void ExtraTime::OnDisable()
{
    CommonCounter::OnInit.Unsubscribe(this);
    ExtraTimeItem::OnDeactivated.Unsubscribe(this);
}

void ExtraTime::OnCounterInit(CommonCounter& counter)
{
    if (std::ranges::count(counter.types(), ItemType::CLOCK) > 0)
        m_timeCounter = counter;
}

void ExtraTime::Activate(float timeToAdd, Item* item, int pregameBoostersInSameTime, float delay)
{
    const bool isCenterLocation = pregameBoostersInSameTime == 1;
    if (delay <= 0)
        AddTime(timeToAdd, item, isCenterLocation);
    else
        After(delay, [=, this, item = Ref(item)] { AddTime(timeToAdd, item.get(), isCenterLocation); });
}

void ExtraTime::AddTime(float timeToAdd, Item* item, bool isCenterLocation)
{
    if (item)
        BoosterTargets::TakeOver(*item);
    // The locator matters just for a spawned clock; a tapped item starts from where it is.
    Object& locator = isCenterLocation ? *m_spawnLocators.center : *m_spawnLocators.right;
    Object& object = item ? item->object() : SpawnLocators::Spawn("Special/preGameExtraTime", locator);

    auto& clock = object.Add<ExtraTimeItem>();
    // Stored before Activate, which raises OnActivated at once, so that listeners already find
    // this clock counted.
    m_items.push_back(clock);
    clock.Activate(timeToAdd, *m_gameplayOverlay, m_timeCounter.get(), !item);
    SoundEffectManager::Play("extraTime");
}

int ExtraTime::activeBoosters() const
{
    // Finished clocks stay in the list, so destroyed ones and those no longer in flight are
    // skipped here.
    return static_cast<int>(
        std::ranges::count_if(m_items, [](const Ref<ExtraTimeItem>& clock) { return clock && clock->isInFlight(); }));
}

} // namespace rummage
