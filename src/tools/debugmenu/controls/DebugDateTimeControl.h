// A date and time as year, month, day, hour and minute, each with repeating plus and minus buttons, clamped to a range.
// The unset date shows only a button that sets the local time now.
#pragma once

#include "engine/values/DateTime.h"
#include "tools/debugmenu/controls/DebugBoundedControl.h"

namespace rummage {

class DebugDateTimeControl : public DebugBoundedControl<DateTime> {
public:
    /// The range of a row that names none.
    static inline const DateTime MIN_VALUE{2000, 1, 1};
    static inline const DateTime MAX_VALUE{2050, 1, 1};

    struct Options {
        ResetValue resetValue;
        /// The unset date stands for MIN_VALUE and MAX_VALUE.
        DateTime minValue;
        DateTime maxValue;
        bool isTop = false;
        bool isBottom = false;
    };

    static DebugDateTimeControl& Create(
        Object& parent, const std::string& title, GetValue getValue, SetValue setValue, Options options);

private:
    void Show() override;

    Ref<Object> m_active;
    Ref<Object> m_inactive;
};

} // namespace rummage
