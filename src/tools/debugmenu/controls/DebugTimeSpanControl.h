// A duration as days, hours and minutes, each with repeating plus and minus buttons, clamped to a range.
#pragma once

#include "engine/values/TimeSpan.h"
#include "tools/debugmenu/controls/DebugBoundedControl.h"

namespace rummage {

class DebugTimeSpanControl : public DebugBoundedControl<TimeSpan> {
public:
    /// The range of a row that names none.
    static constexpr int DEFAULT_RANGE_DAYS = 365;

    struct Options {
        ResetValue resetValue;
        TimeSpan minValue = TimeSpan::FromDays(-DEFAULT_RANGE_DAYS);
        TimeSpan maxValue = TimeSpan::FromDays(DEFAULT_RANGE_DAYS);
        bool isTop = false;
        bool isBottom = false;
    };

    static DebugTimeSpanControl& Create(
        Object& parent, const std::string& title, GetValue getValue, SetValue setValue, Options options);

private:
    void Show() override;

    Ref<Text> m_days;
    Ref<Text> m_hours;
    Ref<Text> m_minutes;
};

} // namespace rummage
