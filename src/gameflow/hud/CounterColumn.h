// The heads-up counters of the items that events put on the board, down the right edge of the game screen.
// The features supply them through GameScreenHooks::counters.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class CommonCounter;
class Item;
class Level;

class CounterColumn : public Component {
public:
    void Init(Level& level);
    /// Brings every counter back to full size and up to date.
    void Reset();
    void OnLevelStarted();

private:
    void Resize(float width, float scale);
    void NarrowIfCrowded();
    void OnCollectEnded(const Item& item);

    std::vector<Ref<CommonCounter>> m_counters;
};

} // namespace rummage
