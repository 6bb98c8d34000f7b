/*
 * Lists the languages as rows and applies the one picked. OnInit builds the rows and remembers the
 * one for the saved language, OnShow marks the current language and scrolls to that row, and a
 * pick loads the language, saves it and marks the rows again.
 */
#include "app/strings/LanguageSelectionPopup.h"

#include "app/strings/LanguageSelectionPopupElement.h"
#include "app/strings/StringManager.h"
#include "base/EventSink.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

#include <utility>

namespace rummage {

void LanguageSelectionPopup::OnInit()
{
    m_scrollView = Bind<ScrollView>("Scroll View");
    for (const std::string& id : StringManager::instance().languageIDs()) {
        m_elements.push_back(LanguageSelectionPopupElement::Create(
            m_scrollView->content().object(), id, {this, &LanguageSelectionPopup::OnLanguageSelected}));
        if (id == Profile::instance().settings().general.language)
            m_focusToElement = m_elements.back();
    }
}

void LanguageSelectionPopup::OnShow(const Params&)
{
    Refresh();
    // Emptied on use, so only the first showing scrolls; later ones leave the list where it was.
    if (const auto row = std::exchange(m_focusToElement, nullptr))
        ScrollToCurrent(row->object());
}

void LanguageSelectionPopup::Refresh()
{
    for (const auto& row : m_elements)
        row->setSelected(row->languageID() == StringManager::instance().currentLanguageID());
}

void LanguageSelectionPopup::ScrollToCurrent(const Object& target)
{
    // The positions read below depend on the layout, which has to be worked out for the new rows
    // first.
    Layout::Update();
    const RectTransform& content = m_scrollView->content();
    const float topPadding = Bind<LayoutGroup>("Content")->padding().max.y;
    const float rowTop = target.Get<RectTransform>()->RectIn(content.object()).max.y;
    // Puts the row just under the top edge, with the padding above it. A content top of 0, a row
    // top of -300 and a padding of 20 give an offset of 280.
    m_scrollView->setOffset({0, content.rect().max.y - rowTop - topPadding});
}

void LanguageSelectionPopup::OnLanguageSelected(const std::string& languageID)
{
    EventSink::ReportEvent("options", Json::Object({{"option", "language"}, {"action", languageID}}));
    StringManager::instance().LoadLanguage(languageID);
    // Read back after loading, so what is saved is the language in use, even if that differs from
    // the one picked.
    Profile::instance().settings().general.language = StringManager::instance().currentLanguageID();
    Profile::Save();
    Refresh();
}

} // namespace rummage
