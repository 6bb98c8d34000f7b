/*
 * Picks items that the goals still need and enlarges them on the board. Activate filters and
 * orders the candidates, then starts one coroutine per chosen item with a growing delay, and the
 * list of chosen items carries over between activations until Reset.
 */
#include "level/specials/Enlarger.h"

#include "app/effects/VisualEffectManager.h"
#include "config/Config.h"
#include "engine/scene/Time.h"
#include "level/board/Board.h"
#include "level/boosters/BoosterTargets.h"
#include "level/goals/Goals.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float GROWTH_DURATION = 1.7f;
constexpr float GROWN_SCALE = 1.5f;

} // namespace

void Enlarger::Init(Board& board, const Goals& goals)
{
    m_board = board;
    m_goals = &goals;
}

void Enlarger::Reset()
{
    m_enlargedItems.clear();
    StopAllCoroutines();
}

void Enlarger::Activate()
{
    std::vector<Item*> candidates = m_board->items();
    std::erase_if(candidates, [this](Item* item) { return !IsCandidate(*item); });
    // Sorting by id puts items of a kind next to each other before the first few are taken.
    std::ranges::stable_sort(candidates, {}, &Item::id);

    float delay = ANIMATION_DELAY;
    const int count = Config::instance().GetValue("game.elements.enlarger.itemsToEnlarge", 0);
    for (Item* item : BoosterTargets::First(candidates, count)) {
        // Recorded before the growth begins, so a second activation during the delay passes this
        // item over.
        m_enlargedItems.push_back(item);
        StartCoroutine(Grow(item, delay));
        // The items start after 0.35, 0.55, 0.75 seconds and so on.
        delay += ANIMATION_OFFSET;
    }
}

bool Enlarger::IsCandidate(Item& item) const
{
    return m_goals->Contains(item.id(), false) && item.interactable() && item.affectedByBoosts()
        && !IsSpecial(item.type()) && item.destructible() && std::ranges::count(m_enlargedItems, Ref(item)) == 0;
}

Coroutine Enlarger::Grow(Ref<Item> item, float delay)
{
    // One that has been picked keeps the size that fits the tray.
    const auto isOnBoard = [&] { return item && m_board->Contains(*item); };
    co_await WaitSeconds(delay);
    if (isOnBoard())
        VisualEffectManager::Play("enlargerItem", item->object().position());
    // The check is repeated each frame because the item may be picked or destroyed midway.
    for (float time = 0; time < GROWTH_DURATION; time += Time::deltaTime()) {
        if (isOnBoard())
            item->setScale(Lerp(1.f, GROWN_SCALE, time / GROWTH_DURATION));
        co_await NextFrame();
    }
}

} // namespace rummage
