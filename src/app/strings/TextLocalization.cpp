/*
 * Looks up the string id and writes its text to the label on creation, on enabling, on a new id
 * and on each change of language. With refreshOnUpdate it does so every frame too.
 */
#include "app/strings/TextLocalization.h"

#include "app/strings/StringManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"

namespace rummage {

void TextLocalization::setStringID(std::string id)
{
    m_stringID = std::move(id);
    Refresh();
}

void TextLocalization::Refresh()
{
    // Without a label the id is only kept.
    if (!m_label)
        return;
    if (std::string text = StringManager::GetString(m_stringID); !text.empty())
        m_label->setText(std::move(text));
}

void TextLocalization::ReadProperties(Properties& properties)
{
    properties.Read("string", m_stringID);
    properties.Read("refreshOnUpdate", m_refreshOnUpdate);
}

void TextLocalization::OnCreate()
{
    m_label = object().Get<Text>();
    // With no id given, the label's own text may serve as one: a label reading "ok" adopts the id
    // "ok" if that string exists. Other text is left alone.
    if (!m_label)
        Log::Error("[TextLocalization] {} has no Text", object().path());
    else if (m_stringID.empty() && StringManager::FindString(m_label->text()))
        m_stringID = m_label->text();
    Refresh();
}

void TextLocalization::OnEnable()
{
    // A language change while disabled was missed, so the text is fetched anew.
    Refresh();
    StringManager::OnLanguageChanged.Subscribe(this, &TextLocalization::Refresh);
}

void TextLocalization::OnDisable()
{
    StringManager::OnLanguageChanged.Unsubscribe(this);
}

void TextLocalization::Update()
{
    if (m_refreshOnUpdate)
        Refresh();
}

} // namespace rummage
