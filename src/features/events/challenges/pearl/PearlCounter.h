// The pearls of the level in play, golden ones counting ten.
#pragma once

#include "features/events/challenges/EventItemCounter.h"

namespace rummage {

class Level;

class PearlCounter : public EventItemCounter {
public:
    void Init(Level& level);

private:
    int count() const override;

    Ref<Level> m_level;
};

} // namespace rummage
