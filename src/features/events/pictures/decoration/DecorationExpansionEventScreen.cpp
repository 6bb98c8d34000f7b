/*
 * Runs the decoration screen as a state machine. SetState stores a state, zeroes the timer and
 * runs EnterState once; each Update then lets RunState wait on the timer or an animator and move
 * on. A purchase passes through the panel's exit, the step's clip, the particles' flight and the
 * bar's fill, then through the payment of reached tiers, and returns by way of the buttons to
 * idle. Purchases and currency are read from the saved entry, so visuals can be rebuilt from it at
 * any point. Without a live event, set up in OnInit, the states are mostly bypassed.
 */
#include "features/events/pictures/decoration/DecorationExpansionEventScreen.h"

#include "analytics/AnalyticsManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/Layout.h"
#include "features/events/pictures/RevealShare.h"
#include "features/events/pictures/decoration/DecorationExpansionEventColorSelectionButton.h"
#include "features/events/pictures/decoration/DecorationExpansionEventColorSelectionElement.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventProgressElement.h"
#include "features/events/pictures/decoration/DecorationExpansionEventRewardsTrackerElement.h"
#include "profile/Profile.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using Manager = DecorationExpansionEventManager;
using Status = RevealEventStatus;

Manager& decoration()
{
    return Manager::instance();
}

ProfileDecorationExpansionEvent& saved()
{
    return Manager::entry();
}

} // namespace

void DecorationExpansionEventScreen::OnInit()
{
    EventScreen::OnInit();
    // Without the event's manager or a scene there is nothing to show beyond the frame, which leads home.
    const Manager* manager = Manager::existing();
    // All three are needed below: the properties name the templates, and the scene supplies the
    // steps. The other methods test m_live because the members bound after this point stay empty
    // when it is false.
    m_live = manager && manager->properties() && manager->isCurrentEventLoad();
    if (!m_live)
        return;
    // Update compares this with the saved start time, which reveals a new event even when the
    // status looks the same.
    m_eventStart = saved().startTime;
    const DecorationExpansionEventProperties& properties = *decoration().properties();
    m_scene = Templates::Instantiate(properties.currentEventPrefabPath, *Bind("DecorationEventContainer"));
    m_colorSelectionContainer = Bind("ColorSelectionContainer");
    const Ref<Object> panel
        = Templates::Instantiate(properties.currentColorSelectionPrefabPath, *m_colorSelectionContainer);
    // The scene and the panel are made after the window bound its template's buttons.
    for (const Ref<Object>& made : {m_scene, panel}) {
        for (Button* button : made->GetAllInChildren<Button>())
            AddButtonListener(*button, button->name());
    }
    m_colorSelection = panel->Get<DecorationExpansionEventColorSelectionElement>();
    m_colorSelection->Init();
    m_colorSelectionAnimator = panel->Get<Animator>();

    m_tooltipChoose = Bind("TooltipChoose");
    m_tooltipCollect = Bind("TooltipCollect");
    m_tooltipUnlock = Bind("TooltipUnlock");
    m_tooltipUnlockSpecial = Bind("TooltiplUnlockSpecial");
    m_selectButton = Bind("SelectButton");
    m_disabledButton = Bind("DisabledButton");
    m_backgroundButton = Bind("BackgroundButton");
    m_particles = Bind("StepFinishedParticles");
    m_particlesLeft = Bind("StepFinishedParticlesLeft");
    m_particlesRight = Bind("StepFinishedParticlesRight");
    m_particlesEnd = Bind("ParticlesFinishedLocator");
    m_finishedTooltip = Bind("FinishedTooltip");
    m_tutorialHand = Bind("ActionContainerTutorial");
    m_timerText = Bind<Text>("TimerText");
    m_walletText = Bind<Text>("Wallet/Label");
    m_watermark = Bind("ShareWatermark");
    // Everything but the scene leaves the picture that is shared, the drawer's button too.
    m_topContainer = {Bind("TopBarPanel"), Bind("TopUIContainer"), Bind("RewardsTrackerContainer")};
    // Saved ids count from 0 and text keys from 1, so id 0 shows decorationEvent01Title.
    Bind<Text>("Title/Label")
        ->setText(StringManager::GetString(fmt::format("decorationEvent{:02}Title", saved().currentEventId + 1)));

    m_progress = Bind<DecorationExpansionEventProgressElement>("ProgressBar");
    m_progress->Init();
    m_rewardTracker = Bind<DecorationExpansionEventRewardsTrackerElement>("RewardsTrackerContainer");
    m_rewardTracker->Init();

    for (int step = 0; step < Manager::MAX_STEPS; ++step) {
        Object& container = *StepAction(step).Find("ActionContainer");
        container.Get<Button>()->OnClick.Subscribe(
            this, [this, step, &container] { OnActionButtonClicked(step, container); });
    }
    // Clip lengths are measured on one button, Step02Action, and used for the timing of all steps,
    // so the buttons' clips need equal lengths.
    Animator& actionClips = *StepAction(1).Find("ActionContainer")->Get<Animator>();
    m_inAnimationDuration = actionClips.LengthOf("In");
    m_transitionAnimationDuration = actionClips.LengthOf("TransitionFullFlow");
    m_particlesFlyDuration = m_particles->Get<Animator>()->LengthOf("Flying");
    m_sceneAnimator = m_scene->Get<Animator>();
    // Kept off until the event is done, when RefreshStepsVisual turns it on to play the finished
    // scene's idle clip.
    m_sceneAnimator->setComponentEnabled(false);
    if (const Ref<Button> play = Find<Button>("PlayButton")) {
        play->OnClick.Subscribe(this, [this] {
            if (IsInputEnabled() && m_state == State::IDLE_CHOOSE_SELECTION)
                ReportButton("DecorationPlayButton");
        });
    }
    saved().OnCurrencyCountChanged.Subscribe(this, [this](int, int) { UpdateWalletCurreny(); });
    StringManager::OnLanguageChanged.Subscribe(this, [this](const std::string&) { UpdateTimerText(); });
}

bool& DecorationExpansionEventScreen::showedTutorial()
{
    // Without an event the flag lives in the screen, so the saved entry is left alone.
    return m_live ? saved().showedTutorialOverlay : m_noEventTutorialShown;
}

void DecorationExpansionEventScreen::RefreshVisual()
{
    if (!m_live)
        return;
    m_watermark->setActive(false);
    // Lets the finished tooltip appear once more on this visit; EnterIdle sets the flag when it
    // shows it.
    m_didShowFinishedTooltip = false;
    UpdateWalletCurreny();
    m_progress->Refresh();
    // Opening the screen counts as having seen the start popup: the event's items come in the next level.
    saved().showedStartPopup = true;
    Profile::Save();
    SetState(State::FADING_IN);
}

void DecorationExpansionEventScreen::OnArrived()
{
    if (!m_live) {
        // Assigned directly, because SetState would run EnterIdle, which asks the manager for
        // pending tiers and uses parts that were never bound.
        m_state = State::IDLE;
        BecomeIdle();
        return;
    }
    SetState(State::INTRO_ANIMATION);
}

void DecorationExpansionEventScreen::OnLeaving()
{
    // Also runs without an event: entering FADING_OUT changes the music and touches none of the
    // event's parts.
    SetState(State::FADING_OUT);
}

bool DecorationExpansionEventScreen::IsInputEnabled() const
{
    // Every other state is an animation or a payment in progress, and a click there could start a
    // second flow over the first. IsAlive is tested before instance() so that the overlay is asked
    // only when it exists.
    return (m_state == State::IDLE || m_state == State::IDLE_CHOOSE_SELECTION) && EventScreen::IsInputEnabled()
        && !(BusyOverlay::IsAlive() && BusyOverlay::instance().showing());
}

void DecorationExpansionEventScreen::OnEventButtonClicked(const std::string& name)
{
    if (!m_live)
        return;
    if (name == "ShareButton") {
        OnClickedShareButton();
    } else if (name.starts_with("DecorationEventColorSelectionButton0")) {
        // The choice is the name's last digit: DecorationEventColorSelectionButton02 gives 2. This
        // holds for single-digit choices from 1. Clicks outside the choosing state are dropped.
        if (m_state == State::IDLE_CHOOSE_SELECTION)
            OnColorButtonClicked(name.back() - '0', false);
    } else if (name == "CancelButton" || name == "BackgroundButton") {
        OnCancelButtonClicked();
    } else if (name == "SelectButton") {
        OnSelectButtonClicked();
    } else if (name == "DisabledButton") {
        OnDisabledButtonClicked();
    }
}

void DecorationExpansionEventScreen::Update()
{
    EventScreen::Update();
    if (!m_live)
        return;
    // Advanced before RunState, so a state's first run already sees one frame's time. Unscaled
    // time keeps the flow moving when the game's time is slowed or stopped.
    m_timer += Time::unscaledDeltaTime();
    RunState();
    UpdateTimerText();
    // An event that ends under the screen takes the screen with it: nothing bought here may reach the next event,
    // which may have started in the same look at the schedule, with another scene.
    const Status status = decoration().status();
    const bool ended = status == Status::OVER || status == Status::LOCKED || saved().startTime != m_eventStart;
    // Checked in the idle states alone, so a build or payment under way finishes first. SetState
    // leaves idle before LeaveHome, which keeps the next frame from leaving a second time.
    if ((m_state == State::IDLE || m_state == State::IDLE_CHOOSE_SELECTION) && ended) {
        SetState(State::FADING_OUT);
        LeaveHome();
    }
}

void DecorationExpansionEventScreen::UpdateTimerText()
{
    // The status can turn to done while the last purchase is still being animated. Until the
    // screen is idle the label keeps its earlier text, so the finished message doesn't come too
    // soon.
    if (decoration().status() == Status::DONE) {
        if (m_state == State::IDLE)
            m_timerText->setText(StringManager::GetString("decorationEventFinishedText"));
        return;
    }
    m_timerText->setText(decoration().timeRemainingText());
}

void DecorationExpansionEventScreen::UpdateWalletCurreny()
{
    m_walletText->setText(std::to_string(saved().currency.value()));
}

// The states

void DecorationExpansionEventScreen::SetState(State state)
{
    // State and timer are set before EnterState, since entering can itself call SetState, as
    // EnterIdle and ClaimReward do. Nothing follows the call, so the inner state and its timer
    // stand.
    m_state = state;
    m_timer = 0;
    EnterState();
}

void DecorationExpansionEventScreen::EnterState()
{
    switch (m_state) {
    case State::FADING_IN:
        // The steps are drawn while the screen fades in, with their buttons hidden until the intro
        // state brings them on.
        MusicManager::CrossFade("decorationLoop", 0);
        RefreshStepsVisual(true);
        break;
    case State::INTRO_ANIMATION: RefreshActionsVisual(true); break;
    case State::IDLE: EnterIdle(); break;
    case State::BUTTONS_OUT_ANIMATION: AnimateOutActionsVisual(); break;
    case State::BUILD_ANIMATION:
        // RefreshStepsVisual leaves the steps' animators at speed 0, so the speed has to be
        // restored or the clip would stand still.
        m_currentStepAnimator->setSpeed(1);
        m_currentStepAnimator->Play("Step");
        SoundEffectManager::Play("decorationSelect");
        break;
    case State::COLOR_SELECTION_IN: OpenColorSelection(); break;
    case State::COLOR_SELECTION_OUT:
    case State::COLOR_SELECTION_OUT_BEFORE_BUILD:
        m_backgroundButton->setActive(false);
        m_colorSelectionAnimator->Play("Out");
        break;
    case State::PARTICLES_FLY_TO_BAR:
        m_particles->setPosition(m_startParticalesPostion);
        m_particles->setActive(true);
        SoundEffectManager::Play("decorationEventTrail");
        break;
    case State::BAR_FILLS:
        // The fill starts from what the bar shows and ends at the saved count, held to the tier's
        // span. With a span of 5 and a count of 6 it stops at 5, a full bar.
        m_startProgressAmount = m_progress->currentAmount();
        m_endProgressAmount = std::min(
            m_progress->totalAmount(), static_cast<float>(decoration().GetBoughtDecorationsCountForCurrentTier()));
        break;
    case State::SHOW_REWARD_OVERLAY: ClaimReward(); break;
    case State::SHOW_REWARD_SWAP:
        // The tier is not claimed yet, so it is still the pending one here and again when
        // ClaimReward asks.
        m_progress->AnimateClaimReward(decoration().GetRewards(decoration().GetNextPendingTier()));
        break;
    case State::BUTTONS_IN_ANIMATION: RefreshActionsVisual(false); break;
    case State::SHARE_IMAGE_START:
        // Hiding happens a state ahead of the capture, which leaves frames in between to draw the
        // scene without buttons and bars and with the watermark.
        ChangeStepsVisibility(false);
        for (const Ref<Object>& top : m_topContainer)
            top->setActive(false);
        m_tutorialHand->setActive(false);
        m_watermark->setActive(true);
        break;
    case State::SHARE_IMAGE: ShareImage(); break;
    case State::FADING_OUT: MusicManager::CrossFade("loop", 0.5f); break;
    default: break;
    }
}

void DecorationExpansionEventScreen::RunState()
{
    switch (m_state) {
    case State::INTRO_ANIMATION:
        // Runs before the time check, so swaps due in this frame still happen. Unavailable
        // pictures whose halfway point was missed, for instance in a long frame, are then hidden
        // by the loop below.
        RunIntroSwap();
        if (m_timer >= m_currentIntroDuration) {
            for (const auto& [animator, unavailable] : m_actionUnavailableDictionary)
                unavailable->setActive(false);
            m_actionUnavailableDictionary.clear();
            SetState(State::IDLE);
        }
        break;
    // Moves on at the next run without waiting for the buttons' clips, so the panel comes in while
    // they go out.
    case State::BUTTONS_OUT_ANIMATION: SetState(State::COLOR_SELECTION_IN); break;
    case State::BUILD_ANIMATION:
        // The particles set off PARTICLE_TIME_OFFSET before the clip ends. The isDone test also
        // moves on if the clip stops before the timer gets there.
        if (m_timer >= m_currentStepAnimator->length() - PARTICLE_TIME_OFFSET || m_currentStepAnimator->isDone())
            SetState(State::PARTICLES_FLY_TO_BAR);
        break;
    case State::CHOOSE_ANIMATION: RunChooseAnimation(); break;
    case State::COLOR_SELECTION_IN:
        if (m_colorSelectionAnimator->isDone()) {
            // The choosing state is set before the first colour is picked, so the pick runs in the
            // same state as a player's click.
            SetState(State::IDLE_CHOOSE_SELECTION);
            if (stepsSet() == 0)
                OnColorButtonClicked(1, false);
        }
        break;
    case State::COLOR_SELECTION_OUT:
    case State::COLOR_SELECTION_OUT_BEFORE_BUILD:
        if (m_colorSelectionAnimator->isDone()) {
            m_colorSelectionContainer->setActive(false);
            // Both exits share the panel's clip and part here: a plain close brings the buttons
            // back, a purchase goes on to the build.
            SetState(m_state == State::COLOR_SELECTION_OUT ? State::BUTTONS_IN_ANIMATION : State::BUILD_ANIMATION);
        }
        break;
    case State::PARTICLES_FLY_TO_BAR: {
        // The move is timed shorter than the state, so the particles reach the bar early. With a
        // clip of 1 second and 0.2 standing, they arrive after 0.8.
        const float flight = m_particlesFlyDuration - PARTICLES_FLY_STANDING_DURATION;
        m_particles->setPosition(Lerp(m_startParticalesPostion, m_particlesEnd->position(), m_timer / flight));
        if (m_timer >= m_particlesFlyDuration) {
            m_particles->setActive(false);
            SetState(State::BAR_FILLS);
        }
        break;
    }
    case State::BAR_FILLS:
        m_progress->AnimateProgress(m_startProgressAmount, m_endProgressAmount, m_timer);
        if (m_timer >= DecorationExpansionEventProgressElement::BAR_FILLS_DURATION) {
            // Called before the next state is chosen, so the step shows its saved look whichever
            // way the flow continues.
            EndBuildAnimation();
            // Zero means no tier is waiting. The final tier skips the swap, as there is no next
            // reward for the bar to turn to.
            const int tier = decoration().GetNextPendingTier();
            if (tier == 0)
                SetState(State::BUTTONS_IN_ANIMATION);
            else
                SetState(tier == Manager::MAX_STEPS ? State::SHOW_REWARD_OVERLAY : State::SHOW_REWARD_SWAP);
        }
        break;
    case State::SHOW_REWARD_SWAP:
        if (m_timer >= SHOW_REWARD_SWAP_DURATION)
            SetState(State::SHOW_REWARD_OVERLAY);
        break;
    case State::BUTTONS_IN_ANIMATION:
        // RefreshActionsVisual set this duration on entry to the end of the slowest button's clip.
        if (m_timer < m_currentIntroDuration)
            break;
        // Reading the flag also clears it, so a share asked for from the colour panel starts once
        // and the next return of the buttons ends in idle.
        if (std::exchange(m_pressedShareWhileInColorSelection, false)) {
            ReportButton("DecorationShare");
            SetState(State::SHARE_IMAGE_START);
        } else {
            SetState(State::IDLE);
        }
        break;
    case State::SHARE_IMAGE_START:
        if (m_timer >= RevealShare::START_DURATION)
            SetState(State::SHARE_IMAGE);
        break;
    case State::SHARE_IMAGE:
        // The hidden parts come back when Step reports true; until then the screen stays in this
        // state and takes no input.
        if (m_shareBusy.Step(m_timer)) {
            ChangeStepsVisibility(true);
            for (const Ref<Object>& top : m_topContainer)
                top->setActive(true);
            m_watermark->setActive(false);
            SetState(State::IDLE);
        }
        break;
    default: break;
    }
}

// Changes buttons from their unavailable to their available look during the intro. The available
// picture appears when the transition clip starts and the other goes at 55 percent of it, so both
// show for a while. Erasing an entry makes its swap happen once. A call handles at most one entry
// from each list, which suits buttons that start one after another.
void DecorationExpansionEventScreen::RunIntroSwap()
{
    const auto inTransition = [](const IntroEntry& entry) { return entry.first->IsIn("TransitionFullFlow"); };
    if (const auto entry = std::ranges::find_if(m_actionAvailableDictionary, inTransition);
        entry != m_actionAvailableDictionary.end()) {
        entry->second->setActive(true);
        m_actionAvailableDictionary.erase(entry);
    }
    const auto halfWay
        = [&](const IntroEntry& entry) { return inTransition(entry) && entry.first->normalizedTime() >= 0.55f; };
    if (const auto entry = std::ranges::find_if(m_actionUnavailableDictionary, halfWay);
        entry != m_actionUnavailableDictionary.end()) {
        entry->second->setActive(false);
        m_actionUnavailableDictionary.erase(entry);
    }
}

void DecorationExpansionEventScreen::EnterIdle()
{
    // Tiers reached and not yet paid, by this visit or an earlier one that was cut short, are paid one by one.
    if (const int tier = decoration().GetNextPendingTier(); tier > 0) {
        // Payment ends in the buttons' return and then idle, which leads back here. With tiers 2
        // and 3 pending, 2 is paid on the first pass and 3 on the second, and the third finds 0
        // and goes on.
        SetState(tier == Manager::MAX_STEPS ? State::SHOW_REWARD_OVERLAY : State::SHOW_REWARD_SWAP);
        return;
    }
    BecomeIdle();
    // The flag is set only when no step is available, as && skips the exchange otherwise. An
    // earlier idle with steps left therefore doesn't use up the tooltip.
    if (!decoration().IsAnyStepAvailable() && !std::exchange(m_didShowFinishedTooltip, true)) {
        m_finishedTooltip->setActive(true);
        m_finishedTooltip->Get<Animator>()->Play("Tooltip");
    }
    // The hand waits until the tutorial overlay has been shown and a step can be afforded. It is
    // saved at once, so closing the game now doesn't bring it back.
    if (decoration().CanUseSomeStep() && saved().showedTutorialOverlay && !saved().showedTutorialHand) {
        m_tutorialHand->setActive(true);
        saved().showedTutorialHand = true;
        Profile::Save();
    }
}

// The steps and their buttons

Object& DecorationExpansionEventScreen::Step(int stepNum) const
{
    // Indices count from 0 and names from 1: step 0 is Step01 and step 9 is Step10. The child has
    // to exist, since the result is dereferenced unchecked.
    return *m_scene->Find(fmt::format("Step{:02}", stepNum + 1));
}

Object& DecorationExpansionEventScreen::StepAction(int stepNum) const
{
    return *m_scene->Find(fmt::format("Step{:02}Action", stepNum + 1));
}

void DecorationExpansionEventScreen::RefreshStepsVisual(bool isFirstEnter)
{
    for (int step = 0; step < Manager::MAX_STEPS; ++step) {
        Object& object = Step(step);
        Animator& animator = *object.Find("AnimationContainer")->Get<Animator>();
        const auto index = static_cast<size_t>(step);
        // Play places the clip at its end for a step with a purchase and at its start otherwise;
        // speed 0 then freezes it there as a still picture.
        animator.Play("Step", saved().stepsDone[index] != 0 ? 1.f : 0.f);
        animator.setSpeed(0);
        if (isFirstEnter)
            StepAction(step).setActive(false);
        // Holds the applied colour, with 0 for none. A value of 2 makes State02 opaque and hides
        // Base and the other states; 0 shows Base alone.
        const int applied = saved().stepsSet[index];
        object.Find("Base")->Get<CanvasGroup>()->setOpacity(applied != 0 ? 0.f : 1.f);
        for (int colour = 1; colour <= Manager::MAX_COLOR_BUTTON_COUNT; ++colour)
            object.Find(fmt::format("State{:02}", colour))
                ->Get<CanvasGroup>()
                ->setOpacity(applied == colour ? 1.f : 0.f);
    }
    if (decoration().status() == Status::DONE) {
        m_sceneAnimator->setComponentEnabled(true);
        m_sceneAnimator->Continue("Idle");
    }
}

void DecorationExpansionEventScreen::RefreshActionsVisual(bool isFirstEnter)
{
    // Both are reset before the loop, because each UpdateActionButton call raises the duration and
    // counts itself. Left over values would lengthen the wait and delay the first button.
    m_currentIntroDuration = 0;
    m_buttonsCounterAnimation = 0;
    for (int step = 0; step < Manager::MAX_STEPS; ++step) {
        StepAction(step).setActive(true);
        UpdateActionButton(*StepAction(step).Find("ActionContainer"), step, isFirstEnter);
    }
    m_progress->Refresh();
}

void DecorationExpansionEventScreen::UpdateActionButton(Object& container, int stepNum, bool isFirstEnter)
{
    const Ref<Object> unavailable = container.Find("Unavailable");
    const Ref<Object> available = container.Find("Available");
    Object& done = *container.Find("Done");
    Animator& animator = *container.Get<Animator>();
    // Holds the button still until PlayAfterDelay starts it, which sets the speed back to 1.
    animator.setSpeed(0);
    // Staggers the buttons: the first starts at 0, the second after one delay, the third after
    // two.
    const float delay = IN_DELAY_BETWEEN_BUTTONS * static_cast<float>(m_buttonsCounterAnimation++);
    // Keeps the longest time seen, so the state that waits on it outlasts the last button.
    const auto raiseIntro = [&](float length) { m_currentIntroDuration = std::max(m_currentIntroDuration, length); };
    const auto showOnly = [&](bool isAvailable) {
        available->setActive(isAvailable);
        unavailable->setActive(!isAvailable);
    };
    // On the first enter the button arrives looking unavailable and queues both pictures for
    // RunIntroSwap. Older entries of the same animator are erased first, so a repeated call can't
    // queue it twice. Later refreshes show the available look at once and use the shorter clip.
    const auto availablePath = [&] {
        if (isFirstEnter) {
            raiseIntro(m_inAnimationDuration + m_transitionAnimationDuration + delay);
            showOnly(false);
            std::erase_if(
                m_actionAvailableDictionary, [&](const IntroEntry& entry) { return entry.first == &animator; });
            std::erase_if(
                m_actionUnavailableDictionary, [&](const IntroEntry& entry) { return entry.first == &animator; });
            m_actionAvailableDictionary.emplace_back(&animator, available);
            m_actionUnavailableDictionary.emplace_back(&animator, unavailable);
            PlayAfterDelay(animator, "InFullFlow", delay);
        } else {
            raiseIntro(m_inAnimationDuration + delay);
            showOnly(true);
            PlayAfterDelay(animator, "InPartialFlow", delay);
        }
    };
    // The number of colours bought decides the look. A step with all of them shows as done. One
    // with 1 bought needs the price of choice 2 in the wallet. An untouched step asks
    // CanUseSomeStep instead. Whatever fails these shows as unavailable.
    const int bought = saved().stepsDone[static_cast<size_t>(stepNum)];
    done.setActive(bought == Manager::MAX_COLOR_BUTTON_COUNT);
    if (bought == Manager::MAX_COLOR_BUTTON_COUNT) {
        available->setActive(false);
        unavailable->setActive(false);
        raiseIntro(m_inAnimationDuration + delay);
        PlayAfterDelay(animator, "In", delay);
    } else if (bought >= 1 ? saved().currency >= decoration().GetPriceForStep(bought + 1)
                           : decoration().CanUseSomeStep()) {
        if (bought >= 1)
            raiseIntro(m_inAnimationDuration + delay);
        availablePath();
    } else {
        raiseIntro(m_inAnimationDuration + delay);
        showOnly(false);
        PlayAfterDelay(animator, "In", delay);
    }
}

void DecorationExpansionEventScreen::PlayAfterDelay(Animator& animator, std::string_view state, float delay)
{
    // The closure copies the state's name into a string, because the caller's view may no longer
    // be valid when the delay has passed.
    const Ref<Animator> target = &animator;
    const auto play = [target, state = std::string(state)] {
        target->setSpeed(1);
        target->Play(state);
    };
    // Without a delay the clip starts in this very call, so the first button loses no frame.
    if (delay <= 0)
        play();
    else
        After(delay, play);
}

void DecorationExpansionEventScreen::AnimateOutActionsVisual()
{
    for (int step = 0; step < Manager::MAX_STEPS; ++step) {
        // Hidden buttons are skipped, as they have nothing to animate out.
        if (StepAction(step).isActive())
            StepAction(step).Find("ActionContainer")->Get<Animator>()->Play("Out");
    }
}

void DecorationExpansionEventScreen::ChangeStepsVisibility(bool visible)
{
    for (int step = 0; step < Manager::MAX_STEPS; ++step)
        StepAction(step).setActive(visible);
}

void DecorationExpansionEventScreen::EndBuildAnimation()
{
    // Rebuilding all steps from the saved entry also freezes the built step at the end of its
    // clip. The animator is dropped afterwards because it counts for the running build alone.
    RefreshStepsVisual(false);
    m_currentStepAnimator = nullptr;
}

// Tiers and sharing

void DecorationExpansionEventScreen::ClaimReward()
{
    const int tier = decoration().GetNextPendingTier();
    const std::vector<Reward> rewards = decoration().GetRewards(tier);
    // The final tier is paid through the overlay. The claim uses the rewards the overlay hands
    // back, and the state stays as it is until OnRewardOverlayEnded, so this path sets no next
    // state.
    if (tier == Manager::MAX_STEPS) {
        PlayReward(
            REWARD_OVERLAY, "", rewards,
            [tier, this](const std::vector<Reward>& given) {
                decoration().ClaimTier(tier, given);
                m_progress->Refresh();
            },
            [this] { OnRewardOverlayEnded(); });
        return;
    }
    // Other tiers are claimed on the spot. With tier 0 nothing is claimed, yet the flow still
    // continues to the buttons, so the screen can't get stuck here.
    if (tier > 0)
        decoration().ClaimTier(tier, rewards);
    m_progress->Refresh();
    SetState(State::BUTTONS_IN_ANIMATION);
}

void DecorationExpansionEventScreen::OnClickedShareButton()
{
    // A second click during the preparation would restart its timer and report the button again.
    if (m_state == State::SHARE_IMAGE_START)
        return;
    // The open panel would be in the picture, so it is closed first. The flag carries the wish
    // through the closing states, and BUTTONS_IN_ANIMATION then starts the share.
    if (m_state == State::IDLE_CHOOSE_SELECTION) {
        m_pressedShareWhileInColorSelection = true;
        OnCancelButtonClicked();
        return;
    }
    ReportButton("DecorationShare");
    SetState(State::SHARE_IMAGE_START);
}

void DecorationExpansionEventScreen::ShareImage()
{
    // Brings the layout up to date with the parts just hidden and the watermark just shown, before
    // the screen is captured.
    Layout::Update();
    RevealShare::Share(
        Renderer::CaptureScreen(), "decorationEventShareImage", "decorationExpansionEvent.shareLink", this);
}

void DecorationExpansionEventScreen::ReportButton(std::string_view uiName) const
{
    // The location is the name of this screen's own object, so the report tells where the button
    // was pressed.
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiName", uiName}, {"uiLocation", object().name()}}));
}

} // namespace rummage
