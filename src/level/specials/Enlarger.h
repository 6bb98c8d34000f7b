// What a matched enlarger does: items that the goals still need grow by half, one after another.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Board;
class Goals;
class Item;

class Enlarger : public Component {
public:
    static constexpr float ANIMATION_DELAY = 0.35f;
    static constexpr float ANIMATION_OFFSET = 0.2f;

    void Init(Board& board, const Goals& goals);
    void Reset();
    void Activate();

private:
    bool IsCandidate(Item& item) const;
    Coroutine Grow(Ref<Item> item, float delay);

    Ref<Board> m_board;
    const Goals* m_goals = nullptr;
    /// No item grows twice.
    std::vector<Ref<Item>> m_enlargedItems;
};

} // namespace rummage
