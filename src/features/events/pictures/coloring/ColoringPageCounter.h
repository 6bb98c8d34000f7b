// The paint buckets collected in the level in play, while a page runs.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class ColoringPageCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::COLORING_PAGE_ITEMS}; }
    int count() const override;
    bool isRunning() const override;
};

} // namespace rummage
