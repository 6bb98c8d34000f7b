// The fruits of the juice bar collected in the level in play, under a glass of juice.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class JuiceBarCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::JUICE_BAR_ITEMS}; }
    int count() const override;
};

} // namespace rummage
