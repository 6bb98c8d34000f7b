/*
 * Builds the options of a list row and passes the chosen value between them and the bound
 * callbacks. Init must run before Refresh or Choose, which call the stored functions. Build fills
 * m_options and m_data in step, so an index into one fits the other.
 */
#include "tools/debugmenu/controls/DebugChoiceControl.h"

#include "base/Utils.h"
#include "engine/core/Log.h"
#include "engine/graphics/Text.h"
#include "engine/values/Strings.h"

namespace rummage {

std::string DebugChoiceControl::CapitalsOrTitleCase(std::string_view name)
{
    constexpr size_t SHORT_NAME = 3;
    return name.size() <= SHORT_NAME ? ToUpper(name) : Utils::ToTitleCase(name);
}

std::string DebugChoiceControl::TitleCaseWords(std::string_view name)
{
    return Utils::ToTitleCase(Replace(name, "_", " "));
}

void DebugChoiceControl::Init(GetValue getValue, SetValue setValue)
{
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
}

void DebugChoiceControl::Build(Object& container, Choices choices)
{
    for (const Ref<Object>& option : m_options) {
        if (option)
            option->Destroy();
    }
    m_options.clear();
    m_data.clear();
    Object* const model = container.children().empty() ? nullptr : container.children().front();
    if (!model) {
        Log::Error("[DebugChoiceControl] {} has no option to copy", container.path());
        return;
    }
    // An earlier Build left the model hidden, so it is made active before it is cloned.
    model->setActive(true);
    // Three texts with two values clone nothing, and both lists stay empty.
    if (choices.texts.size() == choices.data.size()) {
        m_data = std::move(choices.data);
        for (const std::string& text : choices.texts) {
            Object& option = model->Clone(&container);
            option.setName(text);
            Ref(option.Find("Text"))->Get<Text>()->setText(text);
            m_options.emplace_back(option);
        }
    }
    model->setActive(false);
}

void DebugChoiceControl::Refresh()
{
    Select(m_getValue());
}

void DebugChoiceControl::Choose(int value)
{
    // Shown from `value` itself, not read back through the getter.
    Select(value);
    m_setValue(value);
}

} // namespace rummage
