// The holiday currency that the level in play has collected, under the step's item.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class HolidayChallengeCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::HOLIDAY_CHALLENGE_ITEMS}; }
    int count() const override;
    bool isRunning() const override;
    std::string picture() const override;
};

} // namespace rummage
