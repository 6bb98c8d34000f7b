// A window that fills the display. ScreenManager makes, shows and hides it.
#pragma once

#include "app/windows/Window.h"

namespace rummage {

class Screen : public Window {
public:
    static inline Event<Screen&> OnScreenShown;
    static inline Event<Screen&> OnScreenHidden;
    static inline Event<Screen&, const std::string&> OnScreenButtonClicked;

    virtual void Init();
    /// OnShow runs before the object becomes active.
    virtual void Show(const Params& params);
    virtual void Hide();
    /// False when the screen has dealt with the back step itself and stays.
    virtual bool OnBackNavigation() { return true; }
    /// No popup is open and the busy overlay is down.
    virtual bool IsInputEnabled() const;
    /// Whether a tap on its button of that name would be acted on now, rather than dropped.
    virtual bool TakesTap(const std::string& /*button*/) const { return IsInputEnabled(); }

protected:
    void RaiseOnButtonClicked(const std::string& name) final;

    bool m_initialized = false;
};

} // namespace rummage
