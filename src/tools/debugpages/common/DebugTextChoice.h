// A toggle group whose options stand for texts, such as ids of sales, products or looks, rather than numbers.
#pragma once

#include "tools/debugmenu/controls/DebugToggleGroupControl.h"

#include <memory>

namespace rummage {

class DebugTextChoice {
public:
    struct Option {
        std::string text;
        std::string value;
    };
    using GetValue = std::function<std::string()>;
    using SetValue = std::function<void(const std::string&)>;

    /// The options' texts as the ids through title case, and their values as the ids.
    static std::vector<Option> TitleCased(const std::vector<std::string>& ids);

    /// The setter hears the value of the option chosen; a getter's value that no option holds ticks none.
    static DebugTextChoice Create(Object& parent, std::vector<Option> options, GetValue getValue, SetValue setValue,
        bool isTop = false, bool isBottom = false);

    /// Replaces the options, keeping the getter and the setter.
    void SetContent(std::vector<Option> options);
    /// Null once the row is gone.
    DebugToggleGroupControl* control() const { return m_control.get(); }

private:
    static DebugChoiceControl::Choices Numbered(const std::vector<Option>& options);

    Ref<DebugToggleGroupControl> m_control;
    /// Shared with the row's callbacks, which outlive this handle's copies.
    std::shared_ptr<std::vector<std::string>> m_values;
};

} // namespace rummage
