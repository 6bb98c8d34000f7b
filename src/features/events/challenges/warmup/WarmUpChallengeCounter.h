// The running warm-up event's items in the level in play, under the event's own picture.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class WarmUpChallengeCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::WARM_UP_ITEMS}; }
    int count() const override;
    bool isRunning() const override;
    std::string picture() const override;
};

} // namespace rummage
