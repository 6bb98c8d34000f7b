#include "features/events/challenges/pearl/PearlCounter.h"

#include "level/Level.h"

namespace rummage {

void PearlCounter::Init(Level& level)
{
    m_level = level;
    Setup({ItemType::PEARL, ItemType::GOLDEN_PEARL});
}

int PearlCounter::count() const
{
    return m_level ? m_level->pearlsCollected() : 0;
}

} // namespace rummage
