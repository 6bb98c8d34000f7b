#include "app/windows/Popup.h"

#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "base/Pulse.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {

void Popup::Init()
{
    if (m_initialized)
        return;
    SetUp();
    m_initialized = true;
}

void Popup::Show(const ClosedCallback& callback, const Params& params, bool immediate)
{
    if (callback)
        m_callback = callback;
    setActive(true);
    const unsigned showing = ++m_showings;
    ShowWith(params);
    // OnShow closed it, opened another popup over it, or showed it anew: nothing of this showing is left to do.
    if (m_showings != showing || !isActive())
        return;
    OnPopupShown.Raise(*this);
    SetDisplayState(immediate ? DisplayState::SHOWING : DisplayState::APPEARING);
}

void Popup::Return()
{
    // What the opener gave it, such as what to do on a button, holds until it closes.
    const Params kept = shownParams();
    m_isReturning = true;
    Show({}, kept, false);
    m_isReturning = false;
}

void Popup::Hide()
{
    ++m_showings;
    SetDisplayState(DisplayState::HIDDEN);
    OnHide();
    setActive(false);
    OnPopupHidden.Raise(*this);
}

void Popup::Close(bool canceled, const Params& result)
{
    // Going back may show this popup again, with another callback and other parameters.
    const ClosedCallback callback = m_callback;
    const Params kept = result;
    // A second close, as by two taps in one frame, must neither close the popup beneath nor answer twice.
    if (PopupManager::instance().Close(*this))
        callback(canceled, kept);
}

void Popup::SetDisplayState(DisplayState state)
{
    m_displayState = state;
    m_displayTimer = 0;
    if (state != DisplayState::HIDDEN)
        animatingElement().setLocalScale(1);
}

void Popup::Update()
{
    m_displayTimer += Time::unscaledDeltaTime();
    if (m_displayState == DisplayState::SHOWING) {
        OnUpdate();
    } else if (m_displayState == DisplayState::APPEARING) {
        animatingElement().setLocalScale(Pulse::Apply(1, APPEAR_ANIMATION_SCALE, m_displayTimer, APPEARING_DURATION,
            Pulse::Type::BLIP_EARLY, Pulse::Mode::CLAMP));
        if (m_displayTimer >= APPEARING_DURATION)
            SetDisplayState(DisplayState::SHOWING);
    }
}

void Popup::ClickOnBackKey(const std::string& name)
{
    if (Input::TakeBack())
        OnClick(name);
}

void Popup::ClickOnBackKeyUnlessBusy(const std::string& name)
{
    if (!BusyOverlay::IsAlive() || !BusyOverlay::instance().showing())
        ClickOnBackKey(name);
}

void Popup::RaiseOnButtonClicked(const std::string& name)
{
    OnPopupButtonClicked.Raise(*this, name);
}

} // namespace rummage
