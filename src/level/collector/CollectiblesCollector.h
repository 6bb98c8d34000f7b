// Flies picked event items and coins to their heads-up counters, by way of its own place over the board.
// The counting is left to those who listen.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "level/items/ItemTypes.h"

#include <map>

namespace rummage {

class Board;
class CommonCounter;
class Item;

class CollectiblesCollector : public Component {
public:
    static constexpr float ANIMATION_PHASE_1_SCALE = 2.2f;
    static constexpr float ANIMATION_PHASE_2_SCALE = 0.25f;

    static inline Event<Item&> OnCollectStarted;
    /// It has reached its counter; at once when its type has none.
    static inline Event<Item&> OnCollectEnded;

    void Init(Board& board);
    /// Destroys the items in flight, uncounted. The counters stay registered.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCounterInit(CommonCounter& counter);
    void OnItemSelected(Item& item);
    void OnItemCollected(Item& item);
    CommonCounter* CounterOf(ItemType type) const;

    Ref<Board> m_board;
    std::map<ItemType, Ref<CommonCounter>> m_counters;
};

} // namespace rummage
