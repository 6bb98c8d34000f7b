// The pearls of the level in play, golden ones counting ten.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class PearlCounter : public EventItemCounter {
private:
    std::vector<ItemType> itemTypes() const override { return {ItemType::PEARL, ItemType::GOLDEN_PEARL}; }
    int count() const override;
    std::string_view countTextName() const override { return "PearlCounterText"; }
};

} // namespace rummage
