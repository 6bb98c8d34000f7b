// The chooser of a scheduled event: "None" and one toggle per record of the schedule. Choosing a record moves the
// clock one second into it; "None", or a record that matches nothing, moves it to the page's default target.
#pragma once

#include "engine/values/DateTime.h"
#include "tools/debugpages/common/DebugClockJump.h"
#include "tools/debugpages/common/DebugTextChoice.h"

#include <optional>

namespace rummage {

class DebugEventChooser {
public:
    struct Record {
        std::string text;
        /// What the toggle stands for; a record with an empty key is listed but never matches.
        std::string key;
        DateTime start;
        DateTime end;
    };
    /// Where "None" puts the clock: an hour before the first record's start, or a second after its end.
    enum class Default { BEFORE_FIRST_START, AFTER_FIRST_END };
    /// Which of the records that share the chosen key wins.
    enum class Match { LAST, FIRST };

    static constexpr const char* NONE = "None";

    /// Where the choice of `key` puts the clock; none, for an empty schedule, leaves it as it is.
    static std::optional<DateTime> Target(
        const std::vector<Record>& records, std::string_view key, Default whenNone, Match match);

    /// The toggle group; "None" stands for the empty key. `chosen` hears the key.
    static DebugTextChoice Create(Object& parent, const std::vector<Record>& records,
        DebugTextChoice::GetValue selected, DebugTextChoice::SetValue chosen, bool isTop = true, bool isBottom = true);

    /// Ends the running event of `manager`, and has it start the one whose window holds the clock's now.
    template <class Manager>
    static void Restart(Manager& manager)
    {
        manager.ForceEndCurrentEvent();
        manager.CheckEvent();
    }

    /// What a choice does: the clock to the choice's Target, then Restart.
    template <class Manager>
    static void Choose(Manager& manager, const std::vector<Record>& records, std::string_view key, Default whenNone,
        Match match = Match::LAST)
    {
        if (const std::optional<DateTime> target = Target(records, key, whenNone, match))
            DebugClockJump::JumpTo(*target);
        Restart(manager);
    }
};

} // namespace rummage
