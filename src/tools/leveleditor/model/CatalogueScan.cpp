/*
 * Walks the built-in levels from a counter kept between calls, passing each variant that can be
 * read to the visitor and skipping the others.
 */
#include "tools/leveleditor/model/CatalogueScan.h"

#include "level/data/LevelManager.h"

namespace rummage {

bool CatalogueScan::Step(const Visit& visit)
{
    const LevelManager& levels = LevelManager::instance();
    for (int i = 0; i < LEVELS_PER_SCAN_STEP; ++i) {
        if (m_scanCounter >= levels.count())
            return false;
        for (const LevelDifficulty difficulty : {LevelDifficulty::NORMAL, LevelDifficulty::EASY}) {
            if (const auto level = levels.GetProperties(m_scanCounter, difficulty, true))
                visit(m_scanCounter, difficulty, *level);
        }
        ++m_scanCounter;
    }
    // With 50 levels the second call reads the last 25 and returns false at once, without an empty
    // third call.
    return m_scanCounter < levels.count();
}

float CatalogueScan::progress() const
{
    const int count = LevelManager::instance().count();
    return count > 0 ? static_cast<float>(m_scanCounter) / count : 1;
}

} // namespace rummage
