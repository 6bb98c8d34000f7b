/*
 * Edits a whole number by step buttons or by typing. Both ways bring the new number into the range
 * of int with Narrowed and pass it to Store, and Show writes the getter's value to the field
 * without raising its events.
 */
#include "tools/debugmenu/controls/DebugValueControl.h"

#include "app/widgets/gestures/RepeatingButton.h"
#include "engine/ui/controls/InputField.h"

#include <limits>

namespace rummage {
namespace {

struct StepButton {
    const char* name;
    int step;
};

constexpr StepButton STEP_BUTTONS[]
    = {{"MinusTenButton", -10}, {"MinusOneButton", -1}, {"PlusOneButton", 1}, {"PlusTenButton", 10}};

// Holds a 64-bit number to what an int can carry, where a bare cast could wrap a large one round
// to a negative.
int Narrowed(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

DebugValueControl& DebugValueControl::Create(
    Object& parent, const std::string& title, GetValue getValue, SetValue setValue, Options options)
{
    auto& row = Make<DebugValueControl>(parent, "DebugValueControl", title);
    row.m_field = row.Bind<InputField>("InputField");
    row.m_field->OnEndEdit.Subscribe(&row, &DebugValueControl::OnEndEdit);
    for (const StepButton& button : STEP_BUTTONS) {
        // The step is copied into the handler, and count multiplies it: a count of 3 on
        // "MinusTenButton" gives -30.
        row.Bind<RepeatingButton>(button.name)->OnRepeated.Subscribe(&row, [&row, step = button.step](int count) {
            row.Step(step * count);
        });
    }
    row.Init(title, std::move(getValue), std::move(setValue), std::move(options.resetValue),
        {options.minValue, options.maxValue});
    row.SetCorners(options.isTop, options.isBottom);
    row.Show();
    return row;
}

DebugValueControl& DebugValueControl::Create(
    Object& parent, const std::string& title, GetValue getValue, SetValue setValue, bool isTop, bool isBottom)
{
    // The options not named keep their defaults: a range of 0 to DEFAULT_MAX_VALUE and an empty
    // reset value.
    return Create(
        parent, title, std::move(getValue), std::move(setValue), Options{.isTop = isTop, .isBottom = isBottom});
}

void DebugValueControl::Refresh()
{
    if (!m_field->isFocused())
        Show();
}

void DebugValueControl::Step(int delta)
{
    // The sum is widened first: 2147483647 plus 10 would overflow an int, but here it becomes
    // 2147483657 and is narrowed back to 2147483647.
    Store(Narrowed(int64_t(m_getValue()) + delta));
}

void DebugValueControl::OnEndEdit(const std::string& text)
{
    // Text that does not parse as an integer stores nothing.
    if (const auto value = ParseInteger(text))
        Store(Narrowed(*value));
}

void DebugValueControl::Show()
{
    m_field->SetTextWithoutNotify(std::to_string(m_getValue()));
}

} // namespace rummage
