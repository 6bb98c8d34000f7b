// Reads the built-in levels a few a frame, both variants of each, so that a popup that looks at all of them stays
// responsive.
#pragma once

#include "level/data/LevelProperties.h"
#include "profile/core/ProfileProgress.h"

#include <functional>

namespace rummage {

class CatalogueScan {
public:
    /// Levels, not files.
    static constexpr int LEVELS_PER_SCAN_STEP = 25;

    using Visit = std::function<void(int index, LevelDifficulty difficulty, const LevelProperties& level)>;

    void Restart() { m_scanCounter = 0; }
    /// Reads the next levels; false once the catalogue is done.
    bool Step(const Visit& visit);
    /// 0 to 1.
    float progress() const;

private:
    int m_scanCounter = 0;
};

} // namespace rummage
