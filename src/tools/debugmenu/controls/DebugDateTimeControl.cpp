/*
 * Steps a date field by field and switches the row between its set and unset looks. One table
 * serves both directions: Create gives each entry a plus and a minus button, and Show writes each
 * entry's text. The step buttons start from the getter's current date and the set button from the
 * clock, and both hand their result to Store.
 */
#include "tools/debugmenu/controls/DebugDateTimeControl.h"

#include "app/widgets/gestures/RepeatingButton.h"

namespace rummage {
namespace {

// `name` is the start of the child names: "Year" leads to "YearIncrementButton",
// "YearDecrementButton" and "YearText". The format "{0:02}" pads, so month 3 reads "03".
struct Field {
    const char* name;
    DateTime (*add)(DateTime date, int count);
    int (*read)(DateTime date);
    const char* format;
};

constexpr Field FIELDS[] = {
    {"Year", [](DateTime d, int n) { return d.AddYears(n); }, [](DateTime d) { return d.year(); }, "{0}"},
    {"Month", [](DateTime d, int n) { return d.AddMonths(n); }, [](DateTime d) { return d.month(); }, "{0:02}"},
    {"Day", [](DateTime d, int n) { return d.AddDays(n); }, [](DateTime d) { return d.day(); }, "{0:02}"},
    {"Hour", [](DateTime d, int n) { return d.AddHours(n); }, [](DateTime d) { return d.hour(); }, "{0:02}"},
    {"Minute", [](DateTime d, int n) { return d.AddMinutes(n); }, [](DateTime d) { return d.minute(); }, "{0:02}"},
};

} // namespace

DebugDateTimeControl& DebugDateTimeControl::Create(
    Object& parent, const std::string& title, GetValue getValue, SetValue setValue, Options options)
{
    auto& row = Make<DebugDateTimeControl>(parent, "DebugDateTimeControl", title);
    row.m_active = row.Bind("ActiveContainer");
    row.m_inactive = row.Bind("InactiveContainer");
    for (const Field& field : FIELDS) {
        for (const int sign : {1, -1}) {
            const std::string button = std::string(field.name) + (sign > 0 ? "IncrementButton" : "DecrementButton");
            // The getter is read when the button fires, not here, so this may come ahead of Init.
            // A count of 5 on the minus button adds -5.
            row.Bind<RepeatingButton>(button)->OnRepeated.Subscribe(
                &row, [&row, add = field.add, sign](int count) { row.Store(add(row.m_getValue(), sign * count)); });
        }
    }
    row.Bind<Button>("SetButton")->OnClick.Subscribe(&row, [&row] { row.Store(DateTime::Now()); });
    // Each bound falls back by itself, so a row may name only its maximum.
    const DateTime minValue = options.minValue == DateTime() ? MIN_VALUE : options.minValue;
    const DateTime maxValue = options.maxValue == DateTime() ? MAX_VALUE : options.maxValue;
    row.Init(title, std::move(getValue), std::move(setValue), std::move(options.resetValue), {minValue, maxValue});
    row.SetCorners(options.isTop, options.isBottom);
    // Show reads the getter and both containers, so it has to follow Init and the binding above.
    row.Show();
    return row;
}

void DebugDateTimeControl::Show()
{
    const DateTime value = m_getValue();
    const bool isSet = value != DateTime();
    m_active->setActive(isSet);
    Bind("ResetButton")->setActive(isSet);
    m_inactive->setActive(!isSet);
    Bind("SetButton")->setActive(!isSet);
    // The formats come from the table at run time, hence fmt::runtime in place of a compile-time
    // check.
    for (const Field& field : FIELDS)
        Bind<Text>(std::string(field.name) + "Text")
            ->setText(fmt::format(fmt::runtime(field.format), field.read(value)));
}

} // namespace rummage
