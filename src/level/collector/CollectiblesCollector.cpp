/*
 * Takes picked collectibles off the board, adopts them and sends them to the counter registered
 * for their type. Counters register through their own init event, so CounterOf finds only those
 * announced since Init. An item with a counter comes back through Item::OnCollected when its
 * flight ends; one without is passed to the same handler directly.
 */
#include "level/collector/CollectiblesCollector.h"

#include "engine/animation/Animator.h"
#include "level/board/Board.h"
#include "level/collector/CommonCounter.h"

#include <algorithm>

namespace rummage {
namespace {

/// The row of counters has room for its last so many.
constexpr int COUNTERS_ON_SCREEN = 4;

void EnsureCounterOnScreen(Object& counter)
{
    const auto& row = counter.parent()->children();
    const auto from = row.begin() + (counter.isActive() ? counter.siblingIndex() + 1 : 0);
    // In a row of six active counters, the one at index 1 has four after it and moves to the end,
    // while the one at index 2 has three and stays. An inactive counter is weighed against the
    // whole row.
    if (std::count_if(from, row.end(), [](const Object* other) { return other->isActive(); }) >= COUNTERS_ON_SCREEN)
        counter.SetAsLastSibling();
}

} // namespace

void CollectiblesCollector::Init(Board& board)
{
    m_board = board;
    m_counters.clear();
}

void CollectiblesCollector::OnEnable()
{
    Item::OnSelected.Subscribe(this, &CollectiblesCollector::OnItemSelected);
    Item::OnCollected.Subscribe(this, &CollectiblesCollector::OnItemCollected);
    CommonCounter::OnInit.Subscribe(this, &CollectiblesCollector::OnCounterInit);
}

void CollectiblesCollector::OnDisable()
{
    Item::OnSelected.Unsubscribe(this);
    Item::OnCollected.Unsubscribe(this);
    CommonCounter::OnInit.Unsubscribe(this);
}

void CollectiblesCollector::Reset()
{
    object().DestroyChildren();
    for (const auto& [type, counter] : m_counters) {
        // Entries stay in the map until the next Init, so the reference is tested before use.
        if (counter)
            counter->setForceVisible(false);
    }
}

void CollectiblesCollector::OnCounterInit(CommonCounter& counter)
{
    for (const ItemType type : counter.types())
        m_counters.try_emplace(type, counter);
}

CommonCounter* CollectiblesCollector::CounterOf(ItemType type) const
{
    const auto found = m_counters.find(type);
    return found == m_counters.end() ? nullptr : found->second.get();
}

void CollectiblesCollector::OnItemSelected(Item& item)
{
    if (!item.IsCollectible())
        return;
    m_board->RemoveItem(item);
    item.object().SetParent(object(), true);

    CommonCounter* counter = CounterOf(item.type());
    if (counter) {
        EnsureCounterOnScreen(counter->object());
        item.Collect(Vec3(0), ANIMATION_PHASE_1_SCALE, *counter, ANIMATION_PHASE_2_SCALE);
    }
    // Raised before the direct call below, so listeners hear of the start before the end even for
    // an item without a counter.
    OnCollectStarted.Raise(item);
    if (!counter) {
        item.PlayCollectEffects();
        OnItemCollected(item);
    }
}

void CollectiblesCollector::OnItemCollected(Item& item)
{
    OnCollectEnded.Raise(item);
    item.Destroy();
    const CommonCounter* counter = CounterOf(item.type());
    Animator* animator = counter ? counter->object().GetInChildren<Animator>() : nullptr;
    if (animator && animator->HasState("Feedback"))
        animator->Play("Feedback");
}

} // namespace rummage
