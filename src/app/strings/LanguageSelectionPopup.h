// The popup "languageSelection": one row for each language. A tap switches the whole game at once and saves the choice.
#pragma once

#include "app/windows/Popup.h"

#include <vector>

namespace rummage {

class LanguageSelectionPopupElement;
class ScrollView;

class LanguageSelectionPopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params&) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string&) override { Close(true); }

    void Refresh();
    void ScrollToCurrent(const Object& target);
    void OnLanguageSelected(const std::string& languageID);

    Ref<ScrollView> m_scrollView;
    std::vector<Ref<LanguageSelectionPopupElement>> m_elements;
    /// The row to scroll to at the first showing.
    Ref<LanguageSelectionPopupElement> m_focusToElement;
};

} // namespace rummage
