/*
 * Keeps open popups as names on m_stack, with the top one visible and those beneath hidden. Show
 * hides the current popup, pushes the new one and then shows it; Back undoes this and lets the one
 * beneath return. Popup::Close comes through Close(Popup&), whose answer decides whether the
 * callback runs. Update derives the background from the stack each frame, so the closing paths
 * need not touch it.
 */
#include "app/windows/PopupManager.h"

#include "app/audio/SoundEffectManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "base/SmoothDamp.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float BACKGROUND_ALPHA_MAX = 0.75f;
constexpr float BACKGROUND_FADE_IN_DURATION = 0.075f;
constexpr float BACKGROUND_FADE_OUT_DURATION = 0.1f;

} // namespace

PopupManager::PopupManager()
{
    m_initializationPriority = WindowStack::INITIALIZATION_PRIORITY;
    m_isLoadInSingleFrame = true;
}

void PopupManager::Init()
{
    m_background = Bind<Graphic>("Background");
    Bind<Button>("Background")->OnClick.Subscribe(this, &PopupManager::OnBackgroundTouched);
    m_stack.Load("JSON/UI/Popups.json", "popups", *Bind("PopupsContainer"), [](Object& made) -> Window* {
        Popup* popup = made.Get<Popup>();
        if (popup) {
            popup->Init();
            // Hiding a new popup makes it start inactive. It also runs OnHide and raises
            // OnPopupHidden before the popup has ever been shown, so both must cope with that.
            popup->Hide();
        }
        return popup;
    });
    m_initialized = true;
}

void PopupManager::Show(std::string_view name, const Popup::ClosedCallback& callback, const Params& params,
    bool resetNavigation, bool immediate)
{
    auto* popup = static_cast<Popup*>(m_stack.GetOrCreate(name));
    // Returns before the current popup is hidden, so a failed Show leaves it in place.
    if (!popup)
        return;
    if (Popup* current = GetCurrentPopup())
        current->Hide();
    // It stands on the stack while its OnShow runs, so that it can close there when it finds nothing to show, or open
    // another popup over itself. One popup has one callback to answer, so it stands on the stack once.
    m_stack.Push(name, resetNavigation, true);
    popup->Show(callback, params, immediate);
    // If A opens B in its OnShow, the nested call has already hidden A and played B's sound. B is
    // then current, and the call for A stops here.
    if (GetCurrentPopup() != popup || popup->displayState() == Popup::DisplayState::HIDDEN)
        return;
    SoundEffectManager::Play(popup->showSoundID());
    m_background->setActive(true);
    m_background->object().Get<Button>()->setComponentEnabled(true);
}

bool PopupManager::Back()
{
    Popup* current = GetCurrentPopup();
    if (!current)
        return false;
    const std::string hideSound = current->hideSoundID();
    // One that closes in its OnShow has not appeared, and goes without a sound.
    const bool hasAppeared = current->displayState() != Popup::DisplayState::HIDDEN;
    current->Hide();
    m_stack.Pop();

    if (!showing()) {
        // The hide sound plays only when the last popup goes; otherwise the popup beneath returns
        // without it.
        if (hasAppeared)
            SoundEffectManager::Play(hideSound);
    } else if (auto* beneath = static_cast<Popup*>(m_stack.GetOrCreate(currentPopupName())))
        beneath->Return();
    return true;
}

void PopupManager::Close()
{
    // Hides from the top down and does not call Return, so covered popups do not flash up on the
    // way.
    for (; showing(); m_stack.Pop()) {
        if (Popup* popup = GetCurrentPopup())
            popup->Hide();
    }
}

bool PopupManager::Close(Popup& popup)
{
    if (GetCurrentPopup() == &popup)
        return Back();
    const auto& names = m_stack.names();
    const auto covered
        = std::ranges::find(names, &popup, [this](const std::string& name) { return m_stack.Get(name); });
    if (covered == names.end())
        return false;
    // A covered popup is already hidden, so only its name has to go. The name is copied because
    // `covered` points into the list being changed.
    m_stack.Remove(std::string(*covered));
    return true;
}

bool PopupManager::areScreensCovered()
{
    // Each is checked for being alive first, so one that does not exist counts as not covering.
    return (IsAlive() && instance().showing()) || (BusyOverlay::IsAlive() && BusyOverlay::instance().showing());
}

void PopupManager::OnBackgroundTouched()
{
    if (Popup* popup = GetCurrentPopup())
        popup->OnClick("CloseButton");
}

void PopupManager::Update()
{
    // m_background is bound in Init, so there is nothing to update before that.
    if (!m_initialized)
        return;
    const bool isDimmed = showing() && !m_hideBackground;
    m_backgroundAlpha = SmoothDamp(m_backgroundAlpha, isDimmed ? BACKGROUND_ALPHA_MAX : 0, m_backgroundAlphaSmoothing,
        isDimmed ? BACKGROUND_FADE_IN_DURATION : BACKGROUND_FADE_OUT_DURATION, Time::unscaledDeltaTime());
    m_background->setAlpha(Clamp01(m_backgroundAlpha));
    // While it only fades away, touches belong to the screen again.
    m_background->setRaycastTarget(showing());
    m_background->object().Get<Button>()->setComponentEnabled(showing());
    // Stays active after the last popup closes, until the fade has brought the alpha down to
    // 1/255.
    m_background->setActive(showing() || m_backgroundAlpha > 1.f / 255);
}

} // namespace rummage
