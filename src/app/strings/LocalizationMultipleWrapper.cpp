/*
 * Looks up the named children once and then passes each new text or string id on to all of them.
 * Until Init has run, both setters do nothing.
 */
#include "app/strings/LocalizationMultipleWrapper.h"

#include "app/strings/TextLocalization.h"
#include "engine/graphics/Text.h"

namespace rummage {

// Adds to the lists without clearing them, so a second call extends the set.
void LocalizationMultipleWrapper::Init(const std::vector<std::string>& names, const Object& parent)
{
    for (const std::string& name : names) {
        const Object* child = parent.Find(name);
        if (Text* text = child ? child->Get<Text>() : nullptr)
            m_texts.emplace_back(text);
        // Collected separately: a label without a TextLocalization still follows SetText, but not
        // SetLocalizationStringId.
        if (TextLocalization* localization = child ? child->Get<TextLocalization>() : nullptr)
            m_textLocalizations.emplace_back(localization);
    }
}

void LocalizationMultipleWrapper::SetLocalizationStringId(const std::string& stringId) const
{
    for (const auto& localization : m_textLocalizations)
        localization->setStringID(stringId);
}

void LocalizationMultipleWrapper::SetText(const std::string& text) const
{
    for (const auto& label : m_texts)
        label->setText(text);
}

} // namespace rummage
