/*
 * Keeps the counters that the features supply in step with the level. Init collects them and
 * subscribes to the level's events; from then on a match may narrow the column, and a counted item
 * refreshes the counter that takes its type. Narrowing lasts until Reset, which restores the size
 * and refreshes every counter.
 */
#include "gameflow/hud/CounterColumn.h"

#include "engine/ui/RectTransform.h"
#include "gameflow/GameScreenHooks.h"
#include "level/Level.h"
#include "level/collector/CommonCounter.h"
#include "level/items/Item.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float RIGHT_CONTAINER_ITEMS_INITIAL_WIDTH = 85;
constexpr float RIGHT_CONTAINER_ITEMS_INITIAL_SCALE = 1;
constexpr float RIGHT_CONTAINER_5_ITEMS_WIDTH = 69;
constexpr float RIGHT_CONTAINER_5_ITEMS_SCALE = 0.85f;
constexpr int CROWDED_COUNT = 5;

bool Takes(const CommonCounter& counter, ItemType type)
{
    return std::ranges::count(counter.types(), type) > 0;
}

} // namespace

void CounterColumn::Init(Level& level)
{
    for (const auto& make : GameScreenHooks::counters) {
        // A feature may supply none, and then gets no place in the column.
        if (const Ref<CommonCounter> counter = make.value(object(), level))
            m_counters.push_back(counter);
    }
    Level::OnMatch.Subscribe(this, &CounterColumn::NarrowIfCrowded);
    // Once the level has counted it, so that the counter shows the new sum.
    Level::OnCollectibleCounted.Subscribe(this, [this](Level&, const Item& item) { OnCollectEnded(item); });
}

void CounterColumn::Reset()
{
    // NarrowIfCrowded only ever shrinks, so full size has to be restored here.
    Resize(RIGHT_CONTAINER_ITEMS_INITIAL_WIDTH, RIGHT_CONTAINER_ITEMS_INITIAL_SCALE);
    for (const auto& counter : m_counters)
        counter->Refresh(
            Takes(*counter, ItemType::HOLIDAY_CHALLENGE_ITEMS) || Takes(*counter, ItemType::WARM_UP_ITEMS));
}

void CounterColumn::OnLevelStarted()
{
    for (const auto& counter : m_counters)
        counter->OnLevelStarted();
}

void CounterColumn::Resize(float width, float scale)
{
    for (const auto& counter : m_counters) {
        counter->object().GetOrAdd<RectTransform>().setWidth(width);
        counter->object().setLocalScale(scale);
    }
}

void CounterColumn::NarrowIfCrowded()
{
    // Just the active counters decide, but Resize then applies to the hidden ones as well, so one
    // that appears later already fits.
    if (std::ranges::count_if(m_counters, [](const auto& counter) { return counter->isActive(); }) >= CROWDED_COUNT)
        Resize(RIGHT_CONTAINER_5_ITEMS_WIDTH, RIGHT_CONTAINER_5_ITEMS_SCALE);
}

void CounterColumn::OnCollectEnded(const Item& item)
{
    // The first counter that takes the type is refreshed and no other; an item that none takes is
    // ignored.
    const auto counter = std::ranges::find_if(m_counters, [&](const auto& each) { return Takes(*each, item.type()); });
    if (counter != m_counters.end())
        (*counter)->Refresh(false);
}

} // namespace rummage
