// Opens popups by the ids of JSON/UI/Popups.json, over a dimmed background. There is no queue: a popup opens at once
// and hides the one beneath until it closes.
#pragma once

#include "app/windows/Popup.h"
#include "app/windows/WindowStack.h"
#include "base/managers/ManagerBase.h"

namespace rummage {

class Graphic;

class PopupManager : public ManagerBase, public Singleton<PopupManager> {
public:
    PopupManager();
    void Init() override;

    /// `Show("getMoreLives", {this, &Panel::OnLivesClosed}, {{"from", "home"}})`.
    /// Nothing changes if the popup is unlisted or cannot be made. A popup may close in its OnShow, which leaves the
    /// stack as it found it, less what a reset took away.
    void Show(std::string_view name, const Popup::ClosedCallback& callback = {}, const Params& params = {},
        bool resetNavigation = false, bool immediate = false);
    /// Hides the top popup and shows the one beneath again, as it was shown; false when none is open.
    bool Back();
    /// Hides every popup, with no sound and no callback.
    void Close();
    /// Takes this popup off the stack as Back does, or quietly when it is covered; false when it is not open.
    bool Close(Popup& popup);

    bool showing() const { return !m_stack.names().empty(); }
    /// A popup is open or the busy overlay is up.
    static bool areScreensCovered();

    Popup* GetCurrentPopup() const { return static_cast<Popup*>(m_stack.top()); }
    /// Empty when none is open.
    std::string currentPopupName() const { return m_stack.topName(); }

    /// The popup of that id if it has been made.
    template <class T = Popup>
    T* GetPopup(std::string_view name) const
    {
        return dynamic_cast<T*>(m_stack.Get(name));
    }

    const WindowStack& stack() const { return m_stack; }

    /// While set the background is clear, though it still catches touches.
    void setHideBackground(bool hide) { m_hideBackground = hide; }

private:
    void Update() override;
    void OnBackgroundTouched();

    WindowStack m_stack;
    Ref<Graphic> m_background;
    float m_backgroundAlpha = 0;
    float m_backgroundAlphaSmoothing = 0;
    bool m_hideBackground = false;
};

} // namespace rummage
