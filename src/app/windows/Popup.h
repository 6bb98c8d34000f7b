// A window that opens over the screens. PopupManager makes and shows it; it ends itself with Close.
// A touch on the dimmed background presses its "CloseButton". GenericPopup is a short example.
#pragma once

#include "app/windows/Window.h"
#include "engine/core/Callback.h"

namespace rummage {

class Popup : public Window {
public:
    /// (canceled, result)
    using ClosedCallback = Callback<bool, const Params&>;
    enum class DisplayState { HIDDEN, APPEARING, SHOWING };

    static inline Event<Popup&> OnPopupShown;
    static inline Event<Popup&> OnPopupHidden;
    static inline Event<Popup&, const std::string&> OnPopupButtonClicked;

    virtual void Init();
    /// OnShow runs after the object becomes active, and may close the popup. With no callback, the one of the last
    /// showing stays.
    virtual void Show(const ClosedCallback& callback, const Params& params, bool immediate);
    /// Shows it again as the popup over it closes, with the callback and the parameters of its last showing.
    void Return();
    /// While it shows again as the popup over it closes: what it shows, it showed before that popup came, so what a
    /// showing does once, such as counting or reporting it, is done.
    bool isReturning() const { return m_isReturning; }
    virtual void Hide();
    /// Goes back to the popup beneath, then tells the callback. Nothing happens once it is closed.
    void Close(bool canceled, const Params& result = {});

    DisplayState displayState() const { return m_displayState; }
    virtual std::string showSoundID() const { return "popupAppear"; }
    virtual std::string hideSoundID() const { return "popupDisappear"; }

protected:
    static constexpr float APPEAR_ANIMATION_SCALE = 1.015f;
    static constexpr float APPEARING_DURATION = 0.45f;

    /// What swells as the popup appears.
    virtual Object& animatingElement() const { return object(); }
    /// For OnUpdate: lets the back key press that button.
    void ClickOnBackKey(const std::string& name = "CloseButton");
    /// The same, but not while the busy overlay shows, as it does while the popup waits for the server's answer.
    void ClickOnBackKeyUnlessBusy(const std::string& name = "CloseButton");

    void Update() override;
    void RaiseOnButtonClicked(const std::string& name) final;

    ClosedCallback m_callback;
    bool m_initialized = false;

private:
    void SetDisplayState(DisplayState state);

    DisplayState m_displayState = DisplayState::HIDDEN;
    float m_displayTimer = 0;
    /// Counts showings and hidings, to tell whether OnShow did either.
    unsigned m_showings = 0;
    bool m_isReturning = false;
};

} // namespace rummage
