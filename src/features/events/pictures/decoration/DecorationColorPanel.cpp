// The decoration screen's colour panel: previewing a step's colours, applying one already bought, buying the next,
// and the tooltips that explain a colour that cannot be taken.
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "features/events/pictures/decoration/DecorationExpansionEventColorSelectionButton.h"
#include "features/events/pictures/decoration/DecorationExpansionEventColorSelectionElement.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventProgressElement.h"
#include "features/events/pictures/decoration/DecorationExpansionEventRewardsTrackerElement.h"
#include "features/events/pictures/decoration/DecorationExpansionEventScreen.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Manager = DecorationExpansionEventManager;
using State = DecorationExpansionEventScreen::State;

Manager& decoration()
{
    return Manager::instance();
}

void SetOpacity(Object* layer, float opacity)
{
    if (layer)
        layer->Get<CanvasGroup>()->setOpacity(opacity);
}

} // namespace

// The colours of a step are bought in order, so this number is also the highest colour bought for
// the current step: 2 means that colours 1 and 2 are owned and 3 is next.
int DecorationExpansionEventScreen::stepsDone() const
{
    return Manager::entry().stepsDone[static_cast<size_t>(m_currentStepNum)];
}

// The colour now applied to the current step, 0 for none. It can be lower than stepsDone(), since
// an owned colour can be applied again.
int DecorationExpansionEventScreen::stepsSet() const
{
    return Manager::entry().stepsSet[static_cast<size_t>(m_currentStepNum)];
}

DecorationExpansionEventColorSelectionButton& DecorationExpansionEventScreen::ColorButton(int choice) const
{
    // Choices count from 1 and the buttons from 0. Choice 0 means no colour and has no button, so
    // callers must test for it first; at() would throw.
    return *m_colorSelection->buttons().at(static_cast<size_t>(choice - 1));
}

void DecorationExpansionEventScreen::OnActionButtonClicked(int stepNum, Object& actionContainer)
{
    if (!IsInputEnabled() || m_state != State::IDLE || m_rewardTracker->isOpen())
        return;
    m_tutorialHand->setActive(false);
    m_currentActionContainer = &actionContainer;
    m_currentStepNum = stepNum;
    // The panel starts from the colour already applied. Choice and previous choice are equal here,
    // so the first different colour clicked fades out from what the picture really shows.
    m_currentChoice = stepsSet();
    m_lastColorSelectionButton = m_currentChoice != 0 ? &ColorButton(m_currentChoice) : nullptr;
    m_previousAppliedChoice = m_currentChoice;
    UpdateColorSelectionContainer();
    SetState(State::BUTTONS_OUT_ANIMATION);
}

void DecorationExpansionEventScreen::UpdateColorSelectionContainer()
{
    // No new colour has been chosen yet, so the panel starts with the disabled button;
    // OnColorButtonClicked swaps the two once a choice can be taken.
    m_selectButton->setActive(false);
    m_disabledButton->setActive(true);
    for (const auto& button : m_colorSelection->buttons()) {
        for (int step = 0; step < Manager::MAX_STEPS; ++step)
            button->SetStep(step, step == m_currentStepNum);
    }
}

void DecorationExpansionEventScreen::OpenColorSelection()
{
    m_backgroundButton->setActive(true);
    m_colorSelectionContainer->setActive(true);
    m_colorSelectionAnimator->Play("In");
    // With stepsDone() at 2, next is 3: buttons 1 to 3 are enabled, 1 and 2 cost 0 because they
    // are owned, and 3 shows its price. Button 4 shows its price too but stays disabled.
    const int next = stepsDone() + 1;
    for (const auto& button : m_colorSelection->buttons()) {
        const int k = button->index();
        button->Enable(k <= next);
        button->Select(k == m_currentChoice);
        button->SetPrice(k < next ? 0 : decoration().GetPriceForStep(k));
    }
}

// Previews a colour without buying or saving it. The picture and the highlighted button change
// only when the choice does, while the tooltips and the two confirm buttons are brought up to date
// on every call. With `immediately` the layers are switched at once, without the fade and its
// state.
void DecorationExpansionEventScreen::OnColorButtonClicked(int colorChoice, bool immediately)
{
    // An owned colour needs no currency, and neither does choice 0.
    const bool canPay
        = colorChoice == 0 || decoration().IsCurrencyEnoughForStep(colorChoice) || stepsDone() >= colorChoice;
    const bool unlockable = stepsDone() + 1 >= colorChoice;
    if (colorChoice != m_currentChoice) {
        m_currentChoice = colorChoice;
        // An ordinary colour is previewed even while locked, but a special one must be owned or
        // next in line. A locked special colour shows the "Selection" layer on the bare base
        // instead.
        if (colorChoice < Manager::SPECIAL_COLOR_BUTTON_INDEX || unlockable) {
            SetOpacity(CurrentStep().Find("Selection"), 0);
            if (m_currentChoice != m_previousAppliedChoice) {
                PrepareColorChoiseAnimation(m_previousAppliedChoice);
                // Only after the layers are prepared, since the old value names the one to fade
                // out.
                m_previousAppliedChoice = m_currentChoice;
                if (immediately) {
                    SetOpacity(m_switchChoosedColors.first.get(), 0);
                    SetOpacity(m_switchChoosedColors.second.get(), 1);
                    // Choice 0 has no layer of its own, so the base must be made visible in its
                    // place.
                    if (colorChoice == 0)
                        SetOpacity(CurrentStep().Find("Base"), 1);
                } else {
                    SetState(State::CHOOSE_ANIMATION);
                }
            }
        } else {
            ApplySpecialColorEffect();
            // The effect has hidden all colour layers, so the next preview has nothing to fade
            // out; 0 makes its first layer null.
            m_previousAppliedChoice = 0;
        }
        if (colorChoice != 0) {
            if (m_lastColorSelectionButton)
                m_lastColorSelectionButton->Select(false);
            m_lastColorSelectionButton = &ColorButton(colorChoice);
            m_lastColorSelectionButton->Select(true);
        } else if (m_lastColorSelectionButton) {
            m_lastColorSelectionButton->Select(false);
            m_lastColorSelectionButton = nullptr;
        }
    }
    if (unlockable || !m_lastColorSelectionButton) {
        HideTooltip(*m_tooltipUnlock);
        HideTooltip(*m_tooltipUnlockSpecial);
    } else {
        ShowColorTooltip();
    }
    // Exactly one of the two is active: the select button needs a colour that is both next or
    // owned and affordable.
    m_selectButton->setActive(unlockable && canPay);
    m_disabledButton->setActive(!(unlockable && canPay));
}

// Picks the layers to fade out and in. It reads m_currentChoice for the new one, so that must be
// set before the call.
void DecorationExpansionEventScreen::PrepareColorChoiseAnimation(int oldColor)
{
    Object& step = CurrentStep();
    SetOpacity(step.Find("Selection"), 0);
    // Choice 0 gives null, which SetOpacity skips, so a first colour only fades in and a return to
    // none only fades out. Layer names have two digits: colour 3 is "State03".
    const auto layer = [&step](int colour) -> Ref<Object> {
        if (colour < 1 || colour > Manager::MAX_COLOR_BUTTON_COUNT)
            return nullptr;
        return step.Find(fmt::format("State{:02}", colour));
    };
    m_switchChoosedColors = {layer(oldColor), layer(m_currentChoice)};
}

void DecorationExpansionEventScreen::RunChooseAnimation()
{
    // Capped at the duration, so a late frame still ends the fade exactly at 0 and 1 before the
    // state changes.
    const float t = std::min(m_timer, CHOOSE_COLOR_ANIMATION_DURATION);
    SetOpacity(
        m_switchChoosedColors.first.get(), Easing::Apply(1, 0, t, CHOOSE_COLOR_ANIMATION_DURATION, Easing::IN_CUBIC));
    SetOpacity(
        m_switchChoosedColors.second.get(), Easing::Apply(0, 1, t, CHOOSE_COLOR_ANIMATION_DURATION, Easing::OUT_CUBIC));
    if (m_timer >= CHOOSE_COLOR_ANIMATION_DURATION)
        SetState(State::IDLE_CHOOSE_SELECTION);
}

void DecorationExpansionEventScreen::ApplySpecialColorEffect()
{
    Object& step = CurrentStep();
    SetOpacity(step.Find("Selection"), 1);
    for (int colour = 1; colour <= Manager::MAX_COLOR_BUTTON_COUNT; ++colour)
        SetOpacity(step.Find(fmt::format("State{:02}", colour)), 0);
    SetOpacity(step.Find("Base"), 1);
}

// Explains why the last clicked button is locked, with one tooltip for special colours and one for
// the others, and hides the rival first. The button must not be null; OnColorButtonClicked checks
// that.
void DecorationExpansionEventScreen::ShowColorTooltip()
{
    HideTooltip(*m_tooltipCollect);
    const bool special = m_lastColorSelectionButton->isSpecial();
    HideTooltip(special ? *m_tooltipUnlock : *m_tooltipUnlockSpecial);
    PlayTooltip(special ? *m_tooltipUnlockSpecial : *m_tooltipUnlock);
}

void DecorationExpansionEventScreen::OnCancelButtonClicked()
{
    if (m_state != State::IDLE_CHOOSE_SELECTION)
        return;
    SetOpacity(CurrentStep().Find("Selection"), 0);
    // Goes back to the colour applied before the panel opened, at once, because the panel leaves
    // right after and there is no time for a fade.
    OnColorButtonClicked(stepsSet(), true);
    HideTooltip(*m_tooltipChoose);
    HideTooltip(*m_tooltipCollect);
    // After the click above, which still needs the old value to find the layer to hide. The next
    // opening sets it anew.
    m_previousAppliedChoice = 0;
    SetState(State::COLOR_SELECTION_OUT);
}

void DecorationExpansionEventScreen::OnSelectButtonClicked()
{
    if (m_state != State::IDLE_CHOOSE_SELECTION)
        return;
    m_previousAppliedChoice = 0;
    // The order matters: no choice only asks for one, an owned colour is switched to without
    // paying, and only what is left goes on to the purchase.
    if (m_currentChoice == 0) {
        PlayTooltip(*m_tooltipChoose);
    } else if (stepsDone() >= m_currentChoice) {
        decoration().SwitchChoiceForStep(m_currentStepNum, m_currentChoice);
        // TryToBuyStep does the buying as part of the test, so the build animation runs only after
        // a purchase that succeeded.
        SetState(State::COLOR_SELECTION_OUT);
    } else if (decoration().TryToBuyStep(m_currentStepNum, m_currentChoice)) {
        m_startParticalesPostion = m_currentActionContainer->position();
        // The particles fly from the step to the progress element, so the side is chosen by where
        // the step lies: x 300 against 100 uses the right-hand ones.
        const bool right = m_startParticalesPostion.x > m_progress->object().position().x;
        m_particlesRight->setActive(right);
        m_particlesLeft->setActive(!right);
        StartBuildAnimation();
    } else {
        PlayTooltip(*m_tooltipCollect);
        HideTooltipDelayed(*m_tooltipCollect);
    }
}

void DecorationExpansionEventScreen::OnDisabledButtonClicked()
{
    if (m_state != State::IDLE_CHOOSE_SELECTION)
        return;
    if (!m_lastColorSelectionButton) {
        // The disabled button explains itself by the first reason that holds: nothing chosen, too
        // little currency for an unlocked colour, or a colour still locked. An owned colour needs
        // no explanation.
        PlayTooltip(*m_tooltipChoose);
    } else if (m_lastColorSelectionButton->index() <= stepsDone()) {
        return;
    } else if (m_lastColorSelectionButton->isUnlocked()) {
        if (!decoration().IsCurrencyEnoughForStep(m_currentChoice)) {
            PlayTooltip(*m_tooltipCollect);
            HideTooltipDelayed(*m_tooltipCollect);
        }
    } else {
        PlayTooltip(m_lastColorSelectionButton->isSpecial() ? *m_tooltipUnlockSpecial : *m_tooltipUnlock);
    }
}

void DecorationExpansionEventScreen::StartBuildAnimation()
{
    // Fetched while the current step is known; the panel slides out first and the build follows
    // from the state set here.
    m_currentStepAnimator = CurrentStep().Find("AnimationContainer")->Get<Animator>();
    SetState(State::COLOR_SELECTION_OUT_BEFORE_BUILD);
}

void DecorationExpansionEventScreen::PlayTooltip(Object& tooltip)
{
    tooltip.setActive(true);
    tooltip.Get<Animator>()->Play("Tooltip");
}

void DecorationExpansionEventScreen::HideTooltip(Object& tooltip)
{
    tooltip.Get<Animator>()->Stop();
    tooltip.setActive(false);
}

void DecorationExpansionEventScreen::HideTooltipDelayed(Object& tooltip)
{
    // The callback runs after this call has returned, so it keeps its own Ref instead of the
    // parameter. A clip of length 2 is hidden after 1.5, and one shorter than 0.5 gets a delay of
    // 0, not a negative one.
    const Ref<Object> target = &tooltip;
    After(std::max(0.f, tooltip.Get<Animator>()->LengthOf("Tooltip") - 0.5f), [target] { target->setActive(false); });
}

} // namespace rummage
