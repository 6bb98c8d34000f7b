/*
 * Runs the choice of a new colour as a small state machine driven by the animator. Restart deals
 * the colours and enters one of the two roulette states; Update watches for the "Idle" clip and
 * moves on to Stopped, where a tap reaches Choose through Pick. Choose stores the colour in
 * m_rewardColor and enters Rewarding, and once the "Out" clip is reached Closing hides the object
 * and raises the event with that colour. Init has to come first, as it finds the sides and glows
 * that the rest uses.
 */
#include "features/events/pictures/coloring/ColoringPageChooseColorOverlay.h"

#include "app/audio/SoundEffectManager.h"
#include "base/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "features/events/pictures/coloring/ColoringPageColorElement.h"

namespace rummage {

// The first swatch found under the container becomes the one offered and the others only pass by
// in the roulette, so the order of the children matters.
ColoringPageChooseColorOverlay::Side ColoringPageChooseColorOverlay::InitializeSide(Object& container)
{
    Side side{&container,
        container.Find("ColorElement01") ? container.Find("ColorElement01")->Get<CanvasGroup>() : nullptr, nullptr, {}};
    for (ColoringPageColorElement* element : container.GetAllInChildren<ColoringPageColorElement>()) {
        if (!side.element)
            side.element = element;
        else
            side.changers.emplace_back(element);
    }
    return side;
}

void ColoringPageChooseColorOverlay::Init()
{
    m_animator = object().Get<Animator>();
    m_colorGlow = Bind<Graphic>("ColorGlow");
    m_colorGlowADD = Bind<Graphic>("ColorGlowADD");
    m_left = InitializeSide(*Bind("ColorContainerLeft"));
    m_right = InitializeSide(*Bind("ColorContainerRight"));
}

void ColoringPageChooseColorOverlay::Restart(const std::vector<ColorsDetails>& available)
{
    SetupColors(available);
    object().setActive(true);
    // Cleared on each start, so that the offset of an earlier single-colour run does not carry
    // over into this one.
    m_animationOffset = 0;
    if (available.size() >= 3) {
        SetState(State::SpinningRoulette);
        SoundEffectManager::Play("coloringPageColorChooseOverlay");
    } else if (available.size() == 1) {
        m_animationOffset = ANIMATION_CHOOSE_OFFSET;
        // With one colour both sides hold the same one, so taking the left loses nothing. The
        // offset above has to be set first, because Choose reads it.
        Choose(true);
    } else {
        SetState(State::StaticRoulette);
        SoundEffectManager::Play("coloringPageColorChooseOverlayShort");
    }
}

void ColoringPageChooseColorOverlay::SetupColors(const std::vector<ColorsDetails>& available)
{
    if (available.empty())
        return;
    std::vector<ColorsDetails> colors = available;
    // Shuffles a copy, leaving the caller's list in order; the first two become the offer.
    Utils::Shuffle(colors);
    const size_t count = colors.size();
    m_leftColor = colors[0];
    m_rightColor = colors[count > 1 ? 1 : 0];
    if (m_left.element)
        m_left.element->Init(
            m_leftColor, [this](ColoringPageColorElement&) { Pick(true); }, false, true);
    if (m_right.element)
        m_right.element->Init(
            m_rightColor, [this](ColoringPageColorElement&) { Pick(false); }, false, true);
    // The passing swatches continue from the third colour and wrap around when the colours run
    // out. With 5 colours and 4 swatches on each side, the left takes 2, 3, 4, 0 and the right
    // goes on with 1, 2, 3, 4. The early return on an empty list keeps the count from being 0
    // here.
    for (size_t k = 0; k < m_left.changers.size(); ++k)
        m_left.changers[k]->Init(colors[(k + 2) % count], {}, false, true);
    for (size_t k = 0; k < m_right.changers.size(); ++k)
        m_right.changers[k]->Init(colors[(m_left.changers.size() + 2 + k) % count], {}, false, true);
}

void ColoringPageChooseColorOverlay::SetTappable(bool tappable)
{
    for (Side* side : {&m_left, &m_right}) {
        if (side->element)
            side->element->UpdateRegisterClick(tappable);
        if (side->group)
            side->group->setInteractable(tappable);
    }
}

void ColoringPageChooseColorOverlay::SetState(State state)
{
    // Entering the current state again does nothing, so its sounds, clips and event are not
    // repeated.
    if (state == m_state)
        return;
    m_timer = 0;
    m_state = state;
    switch (state) {
    case State::SpinningRoulette:
    case State::StaticRoulette:
        SetTappable(false);
        if (m_animator) {
            m_animator->setComponentEnabled(true);
            m_animator->Play(state == State::SpinningRoulette ? "In01" : "In02");
        }
        break;
    case State::Stopped:
        SetTappable(true);
        // Loops until Choose stops it.
        SoundEffectManager::Play("coloringPageColorChooseIdle", {.loop = true});
        break;
    case State::Rewarding: SetTappable(false); break;
    case State::Closing:
        if (m_animator)
            m_animator->setComponentEnabled(false);
        object().setActive(false);
        // Raised last, when the object is already hidden and m_state is Closing, so listeners see
        // a finished overlay.
        OnOverlayClosing.Raise(m_rewardColor);
        break;
    case State::Start: break;
    }
}

// Polls the animator for the clip it has reached, taking at most one step per frame.
void ColoringPageChooseColorOverlay::Update()
{
    m_timer += Time::deltaTime();
    const bool isRolling = m_state == State::SpinningRoulette || m_state == State::StaticRoulette;
    // Without its clips it waits for nothing.
    if (isRolling && (!m_animator || m_animator->IsIn("Idle")))
        SetState(State::Stopped);
    else if (m_state == State::Rewarding && (!m_animator || m_animator->IsIn("Out")))
        SetState(State::Closing);
}

void ColoringPageChooseColorOverlay::Pick(bool left)
{
    // Ignores taps during the roulette and a second tap after the pick. The check sits here and
    // not in Choose, which Restart also calls without a roulette.
    if (m_state == State::Stopped)
        Choose(left);
}

void ColoringPageChooseColorOverlay::Choose(bool left)
{
    // Ends the looping idle sound, and must come before the pick's own sound starts.
    SoundEffectManager::Stop();
    SoundEffectManager::Play("coloringPageColorChoose");
    m_rewardColor = left ? m_leftColor : m_rightColor;
    m_colorGlow->setColor(m_rewardColor.color);
    // Takes the colour but keeps the glow's own alpha: (0.2, 0.4, 0.6, 1) over an alpha of 0.5
    // gives (0.2, 0.4, 0.6, 0.5).
    m_colorGlowADD->setColor(Color(Vec3(m_rewardColor.color), m_colorGlowADD->color().a));
    if (m_animator)
        m_animator->Play(left ? "Open01" : "Open02", m_animationOffset);
    SetState(State::Rewarding);
}

} // namespace rummage
