// Keeps the level counter of the season under its object: a dated one while that runs, else the look of a day that a
// feature celebrates, and otherwise the month's.
#pragma once

#include "engine/scene/Component.h"
#include "engine/values/DateTime.h"

#include <string>

namespace rummage {

class HomePanelLevelCounter;

class MainScreenSeasonalEventHandler : public Component {
public:
    /// Such as "LevelCounter/03March". A month begins at 11:00 on its first day.
    static std::string MonthTemplate(DateTime utcNow);

    void Refresh();
    /// The counter's idle jiggle, or else its answer to a level won.
    void Animate(bool isIdle);
    bool animating() const;

private:
    static std::string DayOrMonthTemplate();

    std::string m_template;
    Ref<HomePanelLevelCounter> m_levelCounter;
};

} // namespace rummage
