/*
 * Finds one set of three that helps an open goal and either pulls it away or sends its missing
 * items into the tray. Use tries the ways in order and stops at the first that works: goal items,
 * boxes hiding them, then the keys of a chest that holds them, and last the boxes hiding those
 * keys. Each way filters the board into candidates and leaves the choice of kind to ChooseSet,
 * which also counts what the tray holds.
 */
#include "level/boosters/Magnet.h"

#include "app/audio/SoundEffectManager.h"
#include "app/effects/VisualEffectManager.h"
#include "engine/values/Random.h"
#include "level/board/Board.h"
#include "level/boosters/BoosterTargets.h"
#include "level/collector/Collector.h"
#include "level/goals/Goals.h"
#include "level/specials/MysteryBox.h"
#include "level/specials/TreasureChest.h"

#include <algorithm>

namespace rummage {
namespace {

bool IsAmong(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// Those whose item has arrived and is not merging, from the left.
std::vector<CollectorSlot*> SlotsHolding(const Collector& collector, const std::string& id)
{
    std::vector<CollectorSlot*> slots;
    for (const Ref<CollectorSlot>& slot : collector.slots()) {
        if (slot->item() && !slot->animating() && slot->item()->id() == id)
            slots.push_back(slot.get());
    }
    return slots;
}

} // namespace

void Magnet::Init(Board& board, const Goals& goals, Collector& collector)
{
    m_board = board;
    // Kept as a plain pointer, so the goals must outlive their use here.
    m_goals = &goals;
    m_collector = collector;
    m_magneticalyTrans = collector.Bind("Slot6");
}

bool Magnet::CanUse() const
{
    return !m_collector->full();
}

bool Magnet::Use()
{
    if (!CanUse())
        return false;

    Ids goalIds;
    for (const GoalItem* goal : m_goals->GetRemainingItems())
        goalIds.push_back(goal->id);
    // The second call runs only if the first did nothing, so one use never does both.
    if (PullGoalItems(goalIds) || SendBoxesHiding(goalIds))
        return true;

    const TreasureChest* chest = TreasureChest::Of(*m_board);
    if (!chest || !chest->ContainsAny(goalIds))
        return false;
    const Ids keyIds = chest->GetRemainingKeyIDs();
    return SendKeys(keyIds) || SendBoxesHiding(keyIds);
}

bool Magnet::PullGoalItems(const Ids& goalIds)
{
    Items candidates = Untouched(ItemType::NORMAL);
    // With no open goals the list ends up empty, and ChooseSet then finds no set.
    std::erase_if(candidates, [&](const Item* item) { return !IsAmong(goalIds, item->id()); });
    const std::optional<Set> set = ChooseSet(candidates);
    if (!set)
        return false;

    Items pulled = set->picks;
    // The matching tray items join the pull and their slots are emptied, which is why Compress has
    // to follow. The picks stay separate, because OnUsed reports only what came from the board.
    for (CollectorSlot* slot : SlotsHolding(*m_collector, set->id)) {
        pulled.push_back(slot->item());
        slot->Clear();
    }
    for (Item* item : pulled) {
        item->Magnetically(*m_magneticalyTrans);
        VisualEffectManager::Play("magnetTrail", item->object());
    }
    VisualEffectManager::Play("magnetPull", m_magneticalyTrans->position());
    m_collector->Compress();
    Announce(set->picks);
    return true;
}

bool Magnet::SendBoxesHiding(const Ids& ids)
{
    Items candidates = Untouched(ItemType::MYSTERY_BOX);
    std::erase_if(candidates,
        [&](const Item* item) { return !item->interactable() || !item->object().Get<MysteryBox>()->ContainsAny(ids); });
    return Send(candidates);
}

// Like boxes, keys are sent by Select as if tapped, so locked ones are left out.
bool Magnet::SendKeys(const Ids& keyIds)
{
    Items candidates = Untouched(ItemType::KEY);
    std::erase_if(candidates, [&](const Item* item) { return !item->interactable() || !IsAmong(keyIds, item->id()); });
    return Send(candidates);
}

bool Magnet::Send(const Items& candidates)
{
    const std::optional<Set> set = ChooseSet(candidates);
    // Unlike pulled items, these each need a slot: two picks with one free slot are refused before
    // any is selected.
    if (!set || m_collector->free() < std::ssize(set->picks))
        return false;
    for (Item* item : set->picks)
        item->Select();
    Announce(set->picks);
    return true;
}

void Magnet::Announce(const Items& picks) const
{
    SoundEffectManager::Play("magnet");
    OnUsed.Raise(picks);
}

// Settles on one kind and takes from the board what it lacks. With two of a kind in the tray it
// takes one, and with none it takes three. If the board has too few of that kind, it gives up
// without trying another.
std::optional<Magnet::Set> Magnet::ChooseSet(const Items& candidates) const
{
    if (candidates.empty())
        return std::nullopt;

    // The kind that the tray has most of; of equals, the leftmost.
    std::string id;
    int have = 0;
    for (const Ref<CollectorSlot>& slot : m_collector->slots()) {
        const Item* held = slot->item();
        if (!held || slot->animating() || BoosterTargets::WithId(candidates, held->id()).empty())
            continue;
        // Strictly greater, so a later kind with an equal count does not replace the one further
        // left.
        if (const auto count = static_cast<int>(SlotsHolding(*m_collector, held->id()).size()); count > have) {
            id = held->id();
            have = count;
        }
    }
    // Draws an item, not a kind, so common kinds are likelier: six of one and three of another
    // give the first two chances in three.
    if (have == 0)
        id = candidates[Random::shared().Next(static_cast<int>(candidates.size()))]->id();

    const int needed = Collector::ITEMS_PER_MATCH - have;
    Items picks = BoosterTargets::First(BoosterTargets::WithId(candidates, id), needed);
    if (std::ssize(picks) < needed)
        return std::nullopt;
    return Set{id, std::move(picks)};
}

Magnet::Items Magnet::Untouched(ItemType type) const
{
    // Filters a list of its own, which leaves the board's list as it is.
    Items items = m_board->items();
    std::erase_if(items, [&](const Item* item) { return item->type() != type || !item->affectedByBoosts(); });
    return items;
}

} // namespace rummage
