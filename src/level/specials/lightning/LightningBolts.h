// Chooses the sets of junk that a tapped lightning bolt or the super lightning strikes, and starts the lightning.
#pragma once

#include "engine/scene/Component.h"
#include "level/specials/SpawnLocators.h"

namespace rummage {

class Board;
class Goals;
class Item;
class LightningItem;

class LightningBolts : public Component {
public:
    void Init(Board& board, const Goals& goals, Object& gameplayOverlay, SpawnLocators locators);
    void Reset();
    /// Locks up to `count` items now; false, with nothing changed, when there are none. With no item it is the
    /// pre-game booster, one of `pregameBoostersInSameTime`, and appears after `delay` scaled seconds.
    bool Activate(int count, Item* item, int pregameBoostersInSameTime, float delay, bool ignoreInteractable);

private:
    using Targets = std::vector<Ref<Item>>;

    Targets ChooseTargets(int count, bool ignoreInteractable) const;
    void StartLightning(Object& object, const Targets& targets, bool isPregame);

    Ref<Board> m_board;
    const Goals* m_goals = nullptr;
    Ref<Object> m_gameplayOverlay;
    SpawnLocators m_spawnLocators;
    /// No item is chosen twice.
    Targets m_affectedItems;
    std::vector<Ref<LightningItem>> m_specialItems;
};

} // namespace rummage
