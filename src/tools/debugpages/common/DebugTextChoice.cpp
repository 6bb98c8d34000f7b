/*
 * Lets a toggle group that works in ints choose among texts: each option is numbered by its
 * position, and a shared list of values turns numbers into texts and back. Create gives the row's
 * two callbacks that list, and SetContent refills the same list, so the callbacks follow the new
 * options without being made again.
 */
#include "tools/debugpages/common/DebugTextChoice.h"

#include "base/Utils.h"
#include "engine/values/Checked.h"

#include <algorithm>

namespace rummage {

std::vector<DebugTextChoice::Option> DebugTextChoice::TitleCased(const std::vector<std::string>& ids)
{
    std::vector<Option> options;
    for (const std::string& id : ids)
        options.push_back({Utils::ToTitleCase(id), id});
    return options;
}

DebugTextChoice DebugTextChoice::Create(
    Object& parent, std::vector<Option> options, GetValue getValue, SetValue setValue, bool isTop, bool isBottom)
{
    DebugTextChoice choice;
    choice.m_values = std::make_shared<std::vector<std::string>>();
    for (const Option& option : options)
        choice.m_values->push_back(option.value);
    const auto getIndex = [values = choice.m_values, getValue = std::move(getValue)] {
        const auto found = std::ranges::find(*values, getValue());
        // The first match wins, so of two options with the same value the first is ticked; -1
        // equals no number that Numbered hands out.
        return found == values->end() ? -1 : static_cast<int>(found - values->begin());
    };
    const auto setIndex = [values = choice.m_values, setValue = std::move(setValue)](int index) {
        if (index >= 0 && index < Count(*values))
            setValue((*values)[static_cast<size_t>(index)]);
    };
    choice.m_control = DebugToggleGroupControl::Create(parent, Numbered(options), getIndex, setIndex, isTop, isBottom);
    return choice;
}

void DebugTextChoice::SetContent(std::vector<Option> options)
{
    if (!m_control)
        return;
    // Refilled before the control hears of it, so that a getter call during its SetContent already
    // finds the new values.
    m_values->clear();
    for (const Option& option : options)
        m_values->push_back(option.value);
    m_control->SetContent(Numbered(options));
}

DebugChoiceControl::Choices DebugTextChoice::Numbered(const std::vector<Option>& options)
{
    DebugChoiceControl::Choices choices;
    for (size_t i = 0; i < options.size(); ++i) {
        choices.texts.push_back(options[i].text);
        choices.data.push_back(static_cast<int>(i));
    }
    return choices;
}

} // namespace rummage
