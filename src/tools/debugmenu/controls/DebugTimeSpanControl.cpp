#include "tools/debugmenu/controls/DebugTimeSpanControl.h"

#include "app/widgets/gestures/RepeatingButton.h"
#include "engine/graphics/Text.h"

#include <algorithm>

namespace rummage {
namespace {

struct Unit {
    const char* name;
    TimeSpan length;
};

constexpr Unit UNITS[]
    = {{"Day", TimeSpan::FromDays(1)}, {"Hour", TimeSpan::FromHours(1)}, {"Minute", TimeSpan::FromMinutes(1)}};

} // namespace

DebugTimeSpanControl& DebugTimeSpanControl::Create(
    Object& parent, const std::string& title, GetValue getValue, SetValue setValue, Options options)
{
    auto& row = Make<DebugTimeSpanControl>(parent, "DebugTimeSpanControl", title);
    row.m_getValue = std::move(getValue);
    row.m_setValue = std::move(setValue);
    row.m_resetValue = std::move(options.resetValue);
    row.m_minValue = options.minValue;
    row.m_maxValue = options.maxValue;
    row.Bind<Text>("Title")->setText(title);
    row.m_days = row.Bind<Text>("DayText");
    row.m_hours = row.Bind<Text>("HourText");
    row.m_minutes = row.Bind<Text>("MinuteText");
    for (const Unit& unit : UNITS) {
        for (const int sign : {1, -1}) {
            const std::string button = std::string(unit.name) + (sign > 0 ? "IncrementButton" : "DecrementButton");
            row.Bind<RepeatingButton>(button)->OnRepeated.Subscribe(
                &row, [&row, step = unit.length * sign](int count) { row.Step(step * count); });
        }
    }
    row.Bind<Button>("ResetButton")->OnClick.Subscribe(&row, &DebugTimeSpanControl::Reset);
    row.SetCorners(options.isTop, options.isBottom);
    row.Refresh();
    return row;
}

void DebugTimeSpanControl::Refresh()
{
    const TimeSpan value = m_getValue();
    m_days->setText(fmt::format("{0} d", value.days()));
    m_hours->setText(fmt::format("{0} h", value.hours()));
    m_minutes->setText(fmt::format("{0} m", value.minutes()));
}

void DebugTimeSpanControl::Step(TimeSpan delta)
{
    m_setValue(std::clamp(m_getValue() + delta, m_minValue, m_maxValue));
    Refresh();
}

void DebugTimeSpanControl::Reset()
{
    if (m_resetValue)
        m_resetValue();
    else
        m_setValue(TimeSpan::ZERO);
    Refresh();
}

} // namespace rummage
