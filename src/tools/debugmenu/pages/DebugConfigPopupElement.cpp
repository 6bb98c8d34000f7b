/*
 * Makes one editable row for a configuration key. The value is read from the configuration for
 * display and written back when editing ends, so the row keeps no copy of it.
 */
#include "tools/debugmenu/pages/DebugConfigPopupElement.h"

#include "config/Config.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/InputField.h"
#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

DebugConfigPopupElement& DebugConfigPopupElement::Create(
    Object& parent, const std::string& key, bool isTop, bool isBottom)
{
    const Ref<Object> row = Templates::Instantiate(PREFAB_PATH, parent);
    row->setName(key);
    auto& element = row->Add<DebugConfigPopupElement>();
    element.m_key = key;
    element.Bind<Text>("Title")->setText(key);
    element.m_inputField = element.Bind<InputField>("InputField");
    element.m_inputField->OnEndEdit.Subscribe(&element, &DebugConfigPopupElement::OnEndEdit);
    element.m_isTop = isTop;
    // Setting the bottom also redraws the top corners, which is why the top flag is stored just
    // before.
    element.setBottom(isBottom);
    element.Show();
    return element;
}

void DebugConfigPopupElement::setTop(bool isTop)
{
    m_isTop = isTop;
    DebugControl::ShowCorners(object(), m_isTop, m_isBottom);
}

void DebugConfigPopupElement::setBottom(bool isBottom)
{
    m_isBottom = isBottom;
    DebugControl::ShowCorners(object(), m_isTop, m_isBottom);
}

void DebugConfigPopupElement::OnEndEdit(const std::string& text)
{
    if (const auto value = Json::TryParse(text))
        Config::instance().SetRawEntry(m_key, *value);
    // Runs after success as well, so the field shows the stored value as Dump writes it. A string
    // needs its JSON quotes: a bare word fails to parse and is replaced by the old value.
    Show();
}

void DebugConfigPopupElement::Show()
{
    m_inputField->SetTextWithoutNotify(Config::instance().rawEntry(m_key).Dump());
}

} // namespace rummage
