/*
 * Strikes junk of kinds that have enough pieces for a match. Activate chooses the targets and
 * locks them at once, even when the lightning itself starts after a delay, then gives them to a
 * LightningItem on the tapped item's object or on a spawned one. The chosen items are remembered
 * until Reset, so overlapping calls do not share targets.
 */
#include "level/specials/lightning/LightningBolts.h"

#include "level/board/Board.h"
#include "level/boosters/BoosterTargets.h"
#include "level/collector/Collector.h"
#include "level/items/Item.h"
#include "level/specials/lightning/LightningItem.h"

#include <algorithm>

namespace rummage {

using namespace BoosterTargets;

void LightningBolts::Init(Board& board, const Goals& goals, Object& gameplayOverlay, SpawnLocators locators)
{
    m_board = board;
    m_goals = &goals;
    m_gameplayOverlay = gameplayOverlay;
    m_spawnLocators = std::move(locators);
}

void LightningBolts::Reset()
{
    // The list is emptied before the walk, so nothing set off by a destruction can change it
    // midway. Lightnings that are already gone are skipped.
    for (const Ref<LightningItem>& lightning : std::exchange(m_specialItems, {})) {
        if (lightning)
            lightning->object().Destroy();
    }
    StopAllCoroutines();
    m_affectedItems.clear();
}

bool LightningBolts::Activate(
    int count, Item* item, int pregameBoostersInSameTime, float delay, bool ignoreInteractable)
{
    const Targets targets = ChooseTargets(count, ignoreInteractable);
    if (targets.empty())
        return false;
    for (const Ref<Item>& target : targets) {
        target->setInteractable(false);
        m_affectedItems.push_back(target);
    }

    if (item) {
        TakeOver(*item);
        StartLightning(item->object(), targets, false);
    } else {
        const Ref<Object> locator = pregameBoostersInSameTime == 1 ? m_spawnLocators.center : m_spawnLocators.left;
        // The closure holds its own copies of the targets and the locator, as the locals are gone
        // when the delay ends.
        After(delay,
            [=, this] { StartLightning(SpawnLocators::Spawn("Special/preGameLightning", *locator), targets, true); });
    }
    return true;
}

LightningBolts::Targets LightningBolts::ChooseTargets(int count, bool ignoreInteractable) const
{
    constexpr int SET_SIZE = Collector::ITEMS_PER_MATCH;
    Items candidates = HighestFirst(Junk(*m_board, *m_goals, ignoreInteractable));
    std::erase_if(candidates, [this](Item* item) { return std::ranges::count(m_affectedItems, Ref(item)) > 0; });

    Items targets;
    // The division drops a remainder: were a set 3, a count of 8 would give 2 seeds and at most 6
    // targets. A seed whose kind is too scarce is not replaced, so fewer may come back.
    for (const Item* seed : First(candidates, count / SET_SIZE)) {
        Items alike = WithId(candidates, seed->id());
        if (alike.size() < SET_SIZE)
            continue;
        // Two seeds can have the same id, and the second must not take what the first took.
        std::erase_if(alike, [&](const Item* item) { return Includes(targets, item); });
        std::ranges::copy(First(alike, SET_SIZE), std::back_inserter(targets));
    }
    return {targets.begin(), targets.end()};
}

void LightningBolts::StartLightning(Object& object, const Targets& targets, bool isPregame)
{
    auto& lightning = object.Add<LightningItem>();
    m_specialItems.push_back(lightning);
    lightning.Activate(targets, *m_gameplayOverlay, isPregame);
}

} // namespace rummage
