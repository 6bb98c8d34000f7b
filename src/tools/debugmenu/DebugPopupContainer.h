// The debug menu's window, for both "debug", which builds a fresh root page each time it is shown, and "debugEntry",
// which hosts the page handed in its parameter "content". Back returns to the window beneath; close ends it canceled.
#pragma once

#include "app/windows/Popup.h"
#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class Text;

class DebugPopupContainer : public Popup {
public:
    /// Replaces the toast's text and plays it again from its start.
    void ShowToast(const std::string& message);

    /// The page on show; null while hidden.
    DebugPopupBase* content() const { return m_content.get(); }

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    DebugPage m_content;
    /// The entry page that it hosted when it was last hidden, for a popup that covered it and has closed.
    DebugPage m_coveredEntry;
    Ref<Text> m_title;
    Ref<Object> m_backButton;
    Ref<Object> m_contentContainer;
    Ref<Object> m_toast;
    Ref<Text> m_toastText;
};

} // namespace rummage
