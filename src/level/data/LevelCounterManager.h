// Seasonal looks for the home screen's level counter. Each has its dates; this follows the server's clock and says
// when one starts and ends.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class LevelCounterManager : public ManagerBase, public Singleton<LevelCounterManager> {
public:
    struct LevelCounter {
        std::string id;
        DateTime startDate;
        DateTime endDate;
        /// The template to show.
        std::string levelCounter;

        /// Whether the server's time lies within its dates, both included.
        bool Check() const;
    };

    static constexpr std::string_view PATH = "JSON/LevelCounters.json";
    /// Seconds between refreshes, without and with a current counter.
    static constexpr int UPDATE_INTERVAL_LONG = 60;
    static constexpr int UPDATE_INTERVAL_SHORT = 1;

    static inline Event<const LevelCounter&> OnStarted;
    static inline Event<const LevelCounter&> OnEnded;

    void Init() override;
    void Refresh();

    /// In file order, which settles overlaps.
    const std::vector<LevelCounter>& levelCounters() const { return m_levelCounters; }
    /// Null out of season.
    const LevelCounter* current() const { return m_current; }
    bool hasCurrent() const { return m_current != nullptr; }

private:
    void Update() override;
    void Load();
    void UpdateCurrentEvent();

    std::vector<LevelCounter> m_levelCounters;
    const LevelCounter* m_current = nullptr;
    DateTime m_lastUpdate;
};

} // namespace rummage
