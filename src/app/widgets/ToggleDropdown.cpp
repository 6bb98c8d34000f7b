/*
 * Runs the dropdown as four states, which SetState enters and Update times on unscaled time. The
 * button starts the opening or closing, a finger outside the open panel closes it, and the shared
 * OnOpened event makes the other dropdowns shut. Show turns the progress into the panel's height
 * and the arrow's angle.
 */
#include "app/widgets/ToggleDropdown.h"

#include "engine/animation/Ease.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {
namespace {

constexpr float OPENING_DURATION = 0.25f;
constexpr float CLOSING_DURATION = 0.25f;
// The height stays just above zero, so the panel's transform can still be inverted.
constexpr Vec3 PANEL_SCALE_CLOSED{1, 0.0001f, 1};
constexpr Vec3 PANEL_SCALE_OPEN{1, 1, 1};

// Looks at the first touch only, and not once it has ended.
bool IsFingerDownOutside(const RectTransform& rect)
{
    const auto touches = Input::touches();
    return !touches.empty() && touches.front().phase != Touch::Phase::ENDED && !rect.Contains(touches.front().position);
}

} // namespace

void ToggleDropdown::OnCreate()
{
    m_arrow = Bind("Arrow");
    m_panel = Bind<RectTransform>("Panel");
    Bind<Button>("Button")->OnClick.Subscribe(this, &ToggleDropdown::OnButtonClicked);
    // The toggle is captured as well, because the event carries only its new value and the handler
    // needs its name.
    for (Toggle* toggle : object().GetAllInChildren<Toggle>())
        toggle->OnValueChanged.Subscribe(this, [this, toggle](bool isOn) { OnToggleChanged(toggle->name(), isOn); });
    // The event is shared by all dropdowns, so this one also hears its own opening and has to skip
    // it. The others close at once, without folding and without raising OnClosed.
    OnOpened.Subscribe(this, [this](ToggleDropdown& opened) {
        if (&opened != this && isLive())
            SetState(State::CLOSED);
    });
    // Needs the arrow and the panel bound above, since it folds and hides them.
    SetState(State::CLOSED);
}

void ToggleDropdown::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::OPENING) {
        const float progress = Clamp01(m_timer / OPENING_DURATION);
        Show(Eased(Ease::OUT_CUBIC, progress), 180 * progress);
        if (progress == 1)
            SetState(State::OPEN);
    } else if (m_state == State::CLOSING) {
        const float progress = Clamp01(m_timer / CLOSING_DURATION);
        // Runs from -180 degrees to 0. The start looks the same as the 180 where opening ended, so
        // the arrow goes on turning the same way instead of back.
        Show(1 - Eased(Ease::OUT_CUBIC, progress), 180 * (progress - 1));
        if (progress == 1)
            SetState(State::CLOSED);
    } else if (m_state == State::OPEN && IsFingerDownOutside(*m_panel)) {
        SetState(State::CLOSING);
    }
}

void ToggleDropdown::OnButtonClicked()
{
    // Presses while it is opening or closing are ignored.
    if (m_state == State::CLOSED)
        SetState(State::OPENING);
    else if (m_state == State::OPEN)
        SetState(State::CLOSING);
}

void ToggleDropdown::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    if (state == State::CLOSED) {
        Show(0, 0);
        m_panel->setActive(false);
    } else if (state == State::OPENING) {
        // Refreshed before the panel is activated, so that it does not appear with old contents.
        Refresh();
        m_panel->setActive(true);
        OnOpened.Raise(*this);
    } else if (state == State::CLOSING) {
        // Raised as the folding begins, while the panel is still active.
        OnClosed.Raise(*this);
    }
}

void ToggleDropdown::Show(float unfolded, float arrowDegrees)
{
    m_panel->object().setLocalScale(Lerp(PANEL_SCALE_CLOSED, PANEL_SCALE_OPEN, unfolded));
    m_arrow->setLocalRotation(FromEuler({0, 0, arrowDegrees}));
}

} // namespace rummage
