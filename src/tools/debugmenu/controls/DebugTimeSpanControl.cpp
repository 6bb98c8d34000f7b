/*
 * Shows a duration in three labels and changes it with a pair of buttons for each unit. A press
 * reads the current value, adds the signed step and passes the sum to Store; Show splits the value
 * over the labels.
 */
#include "tools/debugmenu/controls/DebugTimeSpanControl.h"

#include "app/widgets/gestures/RepeatingButton.h"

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
    row.m_days = row.Bind<Text>("DayText");
    row.m_hours = row.Bind<Text>("HourText");
    row.m_minutes = row.Bind<Text>("MinuteText");
    for (const Unit& unit : UNITS) {
        for (const int sign : {1, -1}) {
            // Builds the child's name from unit and sign, such as "DayIncrementButton", so the
            // names in UNITS must match the row's children.
            const std::string button = std::string(unit.name) + (sign > 0 ? "IncrementButton" : "DecrementButton");
            // The step is added to the whole duration, not to one label: 23 hours plus one hour
            // makes a day. A count of 3 on the hour's minus button takes off three hours in one
            // Store.
            row.Bind<RepeatingButton>(button)->OnRepeated.Subscribe(
                &row, [&row, step = unit.length * sign](int count) { row.Store(row.m_getValue() + step * count); });
        }
    }
    row.Init(title, std::move(getValue), std::move(setValue), std::move(options.resetValue),
        {options.minValue, options.maxValue});
    row.SetCorners(options.isTop, options.isBottom);
    // Show calls the getter and writes the labels, so it comes after Init and the bindings.
    row.Show();
    return row;
}

void DebugTimeSpanControl::Show()
{
    const TimeSpan value = m_getValue();
    m_days->setText(fmt::format("{0} d", value.days()));
    m_hours->setText(fmt::format("{0} h", value.hours()));
    m_minutes->setText(fmt::format("{0} m", value.minutes()));
}

} // namespace rummage
