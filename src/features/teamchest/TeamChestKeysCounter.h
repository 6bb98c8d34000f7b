// The team chest's keys collected in the level in play, on the heads-up display while the chest runs.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class TeamChestKeysCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::TEAM_CHEST_KEY}; }
    int count() const override;
    bool isRunning() const override;
};

} // namespace rummage
