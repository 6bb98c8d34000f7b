// A duration as days, hours and minutes, each with repeating plus and minus buttons, clamped to a range.
#pragma once

#include "engine/values/TimeSpan.h"
#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class Text;

class DebugTimeSpanControl : public DebugControl {
public:
    using GetValue = std::function<TimeSpan()>;
    using SetValue = std::function<void(TimeSpan)>;
    using ResetValue = std::function<void()>;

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

    void Refresh() override;

private:
    void Step(TimeSpan delta);
    void Reset();

    GetValue m_getValue;
    SetValue m_setValue;
    ResetValue m_resetValue;
    TimeSpan m_minValue;
    TimeSpan m_maxValue;
    Ref<Text> m_days;
    Ref<Text> m_hours;
    Ref<Text> m_minutes;
};

} // namespace rummage
