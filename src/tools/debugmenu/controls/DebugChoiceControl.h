// The family of rows that pick one value of a list: one option for each text, cloned from the first child of the row's
// container, each standing for the value at its place in `data`. The value lives with the getter and setter; a row
// adds only how it shows the chosen option.
#pragma once

#include "engine/values/Enum.h"
#include "tools/debugmenu/controls/DebugControl.h"

#include <algorithm>
#include <vector>

namespace rummage {

class DebugChoiceControl : public DebugControl {
public:
    using GetValue = std::function<int()>;
    using SetValue = std::function<void(int)>;

    /// The texts of the options and the values that they stand for, in order.
    struct Choices {
        std::vector<std::string> texts;
        std::vector<int> data;
    };

    /// Every member of the enumeration, labelled by `label` from its name, in the order of their values taken as
    /// unsigned numbers, which puts -1 last.
    template <NamedEnum T>
    static Choices EnumChoices(std::string (*label)(std::string_view name))
    {
        std::vector<EnumTable::Member> members(
            EnumTable::Of<T>().members().begin(), EnumTable::Of<T>().members().end());
        std::ranges::stable_sort(members, {}, [](const EnumTable::Member& member) { return uint32_t(member.value); });
        Choices choices;
        for (const EnumTable::Member& member : members) {
            choices.texts.push_back(label(member.name));
            choices.data.push_back(member.value);
        }
        return choices;
    }
    /// A name of three letters or fewer in capitals, any other in title case with its underscores: "NEW",
    /// "Light_Impact".
    static std::string CapitalsOrTitleCase(std::string_view name);
    /// Underscores made blanks, then title case: "Group 1 A".
    static std::string TitleCaseWords(std::string_view name);

    /// Shows the option of the getter's value.
    void Refresh() override;

protected:
    void Init(GetValue getValue, SetValue setValue);
    /// Replaces the options under `container` by one clone of its first child for each text, in order, the first child
    /// itself hidden. None when the texts and the values differ in number, or there are none.
    void Build(Object& container, Choices choices);
    /// Shows the options of that value as chosen, raising nothing.
    virtual void Select(int value) = 0;
    /// The user has chosen `value`: shown, and handed to the setter once.
    void Choose(int value);
    int value() const { return m_getValue(); }

    std::vector<Ref<Object>> m_options;
    std::vector<int> m_data;

private:
    GetValue m_getValue;
    SetValue m_setValue;
};

} // namespace rummage
