// The goal items of the weekly challenge in the level in play, doubled ones counted twice.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class WeeklyItemGameCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::WEEKLY}; }
    int count() const override;
    bool isRunning() const override;
    std::string picture() const override;
};

} // namespace rummage
