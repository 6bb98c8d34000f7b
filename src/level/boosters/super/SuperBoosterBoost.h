// The super booster on the board: chooses sets of junk, and drops the meteor that burns them away.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Board;
class Goals;
class Item;
class SuperBoosterItem;

class SuperBoosterBoost : public Component {
public:
    void Init(Board& board, const Goals& goals);
    void Reset();
    /// Locks up to `count` items now, in threes, and drops the meteor after `delay` seconds.
    void Activate(int count, float delay);

private:
    void DropMeteor();
    void OnExplosionStart();
    void RemoveMeteor();

    Ref<Board> m_board;
    const Goals* m_goals = nullptr;
    std::vector<Ref<Item>> m_items;
    Ref<SuperBoosterItem> m_meteor;
};

} // namespace rummage
