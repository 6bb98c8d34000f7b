// The decoration items collected in the level in play, on the game screen.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class DecorationCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::DECORATION_ITEM}; }
    int count() const override;
    bool isRunning() const override;
};

} // namespace rummage
