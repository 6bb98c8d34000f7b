// The golden pearl of the level in play: it drops onto the board at the end of the game screen's overlay, and bursts
// into ten pearls that fly to the counter when it is collected. The burst is only a show: the item itself counts ten.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace rummage {

class Board;
class CollectTarget;
class Item;

class GoldenPearl : public Component {
public:
    static constexpr std::string_view GOLDEN_PEARL_ITEM_ID = "goldenPearl";
    static constexpr int VISUAL_PEARLS = 10;

    /// Adds the golden pearl to the top of the board.
    static void Spawn(Board& board);
    /// Bursts `item` into pearls that fly to `counter`.
    void CreateAndActivateExplosionEffect(const Item& item, const CollectTarget* counter);
    /// Takes away the pearls still in flight.
    void Reset();

private:
    Coroutine Burst(Ref<Object> pearl, Ref<Object> parent, Ref<const CollectTarget> counter);
    Coroutine Spin(Ref<Object> pearl);

    std::vector<Ref<Object>> m_allAnimatedObj;
    /// The direction of the next pearl, in degrees; each takes the next 36, with some jitter.
    float m_currentDegree = 0;
};

} // namespace rummage
