#include "features/events/pictures/picture/PictureEventScreen.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/TimeScalerManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffect.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/TextLocalization.h"
#include "app/tweens/Tweener.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "base/Easing.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "features/events/common/Countdown.h"
#include "features/events/pictures/picture/PictureEventCompletedOverlay.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/pictures/ProfilePictureEvent.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using Status = RevealEventStatus;
using State = PictureEventScreen::State;

PictureEventManager& pictures()
{
    return PictureEventManager::instance();
}

ProfilePictureEvent& saved()
{
    return PictureEventManager::entry();
}

std::string EventNumber()
{
    return pictures().currentEventIdString();
}

/// The pictures whose simpler build clips stand in when "pictureEvent.useSimpleAnimations" is on.
bool HasSimpleAnimations(int eventNumber)
{
    return eventNumber >= 20 && eventNumber <= 25;
}

Animator* ActionAnimator(Object& action)
{
    return action.GetInChildren<Animator>();
}

} // namespace

// Set-up

void PictureEventScreen::OnInit()
{
    EventScreen::OnInit();
    const PictureEventProperties& properties = *pictures().properties();
    m_eventStart = saved().startTime;
    saved().useSimpleAnimations = HasSimpleAnimations(pictures().currentEventId()) && pictures().useSimpleAnimations();
    const std::string picture = properties.currentEventPrefabPath + (saved().useSimpleAnimations ? "AB" : "");
    m_picture = Templates::Instantiate(picture, *Bind("PictureEventContainer"));
    m_mainAnimator = m_picture->Get<Animator>();
    if (m_mainAnimator)
        m_mainAnimator->setSpeed(0);

    m_progressFill = Bind<Graphic>("ProgressBar/ProgressFill");
    m_progressText = Bind<Text>("ProgressBar/ProgressText");
    m_progressAnimator = Bind("ProgressBar")->Get<Animator>();
    m_rewardsTrackerAnimator = Bind("RewardsTrackerContainer")->Get<Animator>();
    m_rewardsTrackerAnimator->setKeepsState(true);
    m_rewardsTrackerAnimator->OnStringEvent.Subscribe(this, [this](const std::string& event) {
        if (event != "OnOutAnimationCompleted")
            return;
        m_rewardsTrackerAnimator->object().setActive(false);
        OnTransitionRewardsToIdleEnded();
    });
    m_scrollView = Bind<ScrollView>("ScrollView");
    Bind<Image>("ProgressBar/ObjectiveIcon")->setPicture(properties.currentGameplayIcon);

    // The template holds cards 01 to 20 and the end card, which takes place 20 without a frame's tier.
    if (!pictures().hasAvatarFrameReward()) {
        const std::string frameCard
            = fmt::format("PictureEventRewardCard{:02}", PictureEventManager::MAX_PROGRESS_GOALS_BASE);
        if (Object* card = object().Find(frameCard))
            card->Destroy();
    }
    if (Object* action = StepObject(1, "Action")) {
        if (Animator* animator = ActionAnimator(*action)) {
            m_inAnimationDuration = animator->LengthOf("In");
            m_outAnimationDuration = animator->LengthOf("Out");
        }
    }
    m_tutorialOverlayBasic = Bind<TutorialOverlay>("PictureEventTutorialOverlay");
    m_tutorialOverlayA = Bind<TutorialOverlay>("PictureEventTutorialOverlayA");
    m_tutorialOverlayB = Bind<TutorialOverlay>("PictureEventTutorialOverlayB");
    // The help's picture of a built picture is the event's own illustration, in the overlay shown for a frame too.
    m_tutorialOverlayBasic->Init(properties.tutorialOverlayEventIconPath);
    m_tutorialOverlayA->Init();
    m_tutorialOverlayB->Init(properties.tutorialOverlayEventIconPath);
    m_completedOverlay = Bind<PictureEventCompletedOverlay>("PictureEventCompletedOverlay");
    m_completedOverlay->Init();
    Bind<Countdown>("TimerText")->Follow([] { return std::optional(pictures().timeRemaining()); });
}

void PictureEventScreen::RefreshVisual()
{
    Time::setTimeScale(1);
    Bind<TextLocalization>("TitleContainer")->setStringID("pictureEvent" + EventNumber() + "StartPopupTitle");
    InitProgressFill();
    UpdateProgressBarGoals(false, false);
    UpdateProgressRewardsButtons();
    const bool inTutorial = pictures().IsInTutorailMainStep();
    for (const std::string_view name : {"InfoButton", "PlayButton", "ExitButton", "ShareButton", "TopBarPanel"})
        Bind(name)->setActive(!inTutorial);
    if (inTutorial) {
        Bind<TextLocalization>("ActionContainerTutorial/TutorialText")
            ->setStringID("pictureEvent" + EventNumber() + "TutorialText");
    }
    if (pictures().hasAvatarFrameReward())
        ShowAvatarFrame(*Bind("ProgressBar/AvatarFrameContainer"));
    m_state = State::FADING_IN;
    m_timer = 0;
    MusicManager::CrossFade("pictureEvent" + EventNumber() + "Loop", 0);
    RefreshStepsVisual(true, false);
}

void PictureEventScreen::OnArrived()
{
    BecomeIdle();
    SetState(State::INTRO_ANIMATION);
}

void PictureEventScreen::OnLeaving()
{
    SoundEffectManager::Stop();
    MusicManager::CrossFade("loop", 0.5f);
}

// The states

void PictureEventScreen::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::INTRO_ANIMATION: RefreshActionsVisual(); break;
    case State::IDLE:
        TryShowCompleteTooltip();
        InitProgressRewards();
        break;
    case State::TRANSITION_IDLE_TO_REWARDS: {
        // The first visit opens the tracker before the screen has ever been idle.
        InitProgressRewards();
        m_rewardsTrackerAnimator->object().setActive(true);
        m_rewardsTrackerAnimator->setSpeed(1);
        m_rewardsTrackerAnimator->Play("RewardsTrackerIn");
        const int next = saved().currentProgressTier + 1;
        if (next <= pictures().MAX_PROGRESS_GOALS_CURERRENT() && !m_wasOnTutorialStep && saved().showedFTUE) {
            if (Object* card = Card(next))
                m_scrollView->CenterOn(*card->Get<RectTransform>());
        }
        break;
    }
    case State::TRANSITION_REWARDS_TO_IDLE:
        if (Bind("TutorialContainer")->isActive()) {
            Bind("TutorialContainer")->setActive(false);
            m_wasOnTutorialStep = false;
            ShowActionsAgain();
        }
        m_rewardsTrackerAnimator->setSpeed(1);
        m_rewardsTrackerAnimator->Play("RewardsTrackerOut");
        break;
    case State::BUILD_PRESENT_ANIMATION:
        if (m_currentActionAnimator)
            m_currentActionAnimator->Play("Transition");
        SoundEffectManager::Play("pictureEventGiftAchieve");
        break;
    case State::SHOW_PRESENT_OVERLAY: ShowPresentOverlay(); break;
    case State::BUTTONS_OUT_ANIMATION: AnimateOutActionsVisual(); break;
    case State::BUILD_ANIMATION:
        if (m_currentStepAnimator) {
            m_currentStepAnimator->setSpeed(1);
            m_currentStepAnimator->Play("Step");
        }
        SoundEffectManager::Play(saved().useSimpleAnimations ? "pictureEventGeneralStage" : m_currentStepSoundName);
        break;
    case State::BUTTONS_IN_ANIMATION: RefreshActionsVisual(); break;
    case State::BAR_FILLS: StartBarFill(); break;
    case State::REACH_GOAL_PROGRESS_BAR: StartReachGoal(); break;
    case State::SHARE_IMAGE_START:
        Bind("TopBarPanel")->setActive(false);
        Bind("BottomBarPanel")->setActive(false);
        Bind("ShareWatermark")->setActive(true);
        HideActionsForAMoment();
        break;
    case State::SHARE_IMAGE: ShareImage(); break;
    case State::FADING_OUT: LeaveHome(m_didPressOnPlay); break;
    default: break;
    }
}

void PictureEventScreen::Update()
{
    if (m_state == State::IDLE && IsInputEnabled() && Input::TakeBack())
        OnEventButtonClicked("ExitButton");
    EventScreen::Update();
    m_timer += Time::unscaledDeltaTime();
    StepState();
}

void PictureEventScreen::StepState()
{
    switch (m_state) {
    case State::INTRO_ANIMATION:
        if (m_timer >= m_currentIntroDuration)
            CheckAndDecideToActiveBuildAction(afterBuilding());
        break;
    case State::IDLE:
    case State::REWARDS_IDLE:
        if (hasEventEnded())
            SetState(State::FADING_OUT);
        break;
    case State::TRANSITION_IDLE_TO_REWARDS:
        if (m_rewardsTrackerAnimator->normalizedTime() >= 1) {
            const bool teaches = m_wasOnTutorialStep && hasRewardsToTeach();
            SetState(teaches ? State::DELAY_BEFORE_SCROLL_TO_TOP : State::REWARDS_IDLE);
        }
        break;
    case State::BUILD_PRESENT_ANIMATION:
        if (!m_currentActionAnimator || !m_currentActionAnimator->IsIn("Transition")
            || m_currentActionAnimator->normalizedTime() > 1)
            SetState(State::SHOW_PRESENT_OVERLAY);
        break;
    case State::BUTTONS_OUT_ANIMATION:
        if (m_timer >= m_outAnimationDuration)
            SetState(State::BUILD_ANIMATION);
        break;
    case State::BUILD_ANIMATION:
        if (!m_currentStepAnimator || m_currentStepAnimator->normalizedTime() >= 1) {
            EndBuildAnimation();
            SetState(State::BUTTONS_IN_ANIMATION);
        }
        break;
    case State::BUTTONS_IN_ANIMATION:
        if (m_timer < m_currentIntroDuration)
            break;
        if (m_wasOnTutorialStep && hasRewardsToTeach()) {
            m_scrollView->setNormalizedPosition(VERTICAL, 0);
            SetState(State::TRANSITION_IDLE_TO_REWARDS);
        } else {
            CheckAndDecideToActiveBuildAction(afterBuilding());
        }
        break;
    case State::DELAY_BEFORE_SCROLL_TO_TOP:
        if (m_timer >= DELAY_BEFORE_SCROLL_TO_TOP_DURATION)
            SetState(State::FTUE_SCROLL_TO_TOP);
        break;
    case State::FTUE_SCROLL_TO_TOP: RunScrollToTop(); break;
    case State::BAR_FILLS: StepBarFill(); break;
    case State::REACH_GOAL_PROGRESS_BAR:
        if (!m_progressAnimator || m_progressAnimator->IsIn("Pause")
            || ((m_progressAnimator->IsIn("Progress") || m_progressAnimator->IsIn("Reward"))
                && m_progressAnimator->normalizedTime() > 1))
            ResolveReachGoalProgressBar();
        break;
    case State::SHARE_IMAGE_START:
        if (m_timer >= SHARE_IMAGE_START_DURATION)
            SetState(State::SHARE_IMAGE);
        break;
    case State::SHARE_IMAGE:
        if (m_shareBusy.Step(m_timer)) {
            Bind("TopBarPanel")->setActive(true);
            Bind("BottomBarPanel")->setActive(true);
            Bind("ShareWatermark")->setActive(false);
            ShowActionsAgain();
            SetState(State::IDLE);
        }
        break;
    default: break;
    }
}

bool PictureEventScreen::hasRewardsToTeach() const
{
    return !saved().showedFTUE || pictures().ShouldShowSeasonalFrameRewardFTUE();
}

void PictureEventScreen::RunScrollToTop()
{
    m_scrollView->setNormalizedPosition(
        VERTICAL, Easing::Apply(0.f, 1.f, m_timer, SCROLL_TO_TOP_DURATION, Easing::Type::IN_OUT_CUBIC));
    if (m_timer < SCROLL_TO_TOP_DURATION)
        return;
    if (std::exchange(m_needToShowTutorialOverlay, false))
        ShowTutorialOverlayDelayed();
    if (pictures().ShouldShowSeasonalFrameRewardFTUE())
        saved().showedSeasonalFrameRewardFTUE = true;
    saved().showedFTUE = true;
    Profile::Save();
    SetState(State::REWARDS_IDLE);
}

// Buttons

bool PictureEventScreen::ownsButton(std::string_view name) const
{
    return name == "CloseButton" || name == "InfoButton" || name == "PlayButton" || name == "ExitButton";
}

bool PictureEventScreen::hasEventEnded() const
{
    const Status status = pictures().status();
    return status == Status::OVER || status == Status::LOCKED || saved().startTime != m_eventStart;
}

bool PictureEventScreen::acceptsClicks() const
{
    const auto hidden = [](const Ref<TutorialOverlay>& overlay) { return !overlay || !overlay->isActive(); };
    return IsInputEnabled() && hidden(m_tutorialOverlayA) && hidden(m_tutorialOverlayB)
        && hidden(m_tutorialOverlayBasic) && !m_completedOverlay->isActive() && !BusyOverlay::instance().showing()
        && (m_state == State::IDLE || m_state == State::REWARDS_IDLE);
}

void PictureEventScreen::OnEventButtonClicked(const std::string& name)
{
    if (!acceptsClicks())
        return;
    if (name == "ShareButton") {
        if (m_state == State::IDLE)
            OnClickedShareButton();
    } else if (name == "OpenButton" || name == "RewardsButton" || name == "CloseButton") {
        SetState(
            m_state == State::REWARDS_IDLE ? State::TRANSITION_REWARDS_TO_IDLE : State::TRANSITION_IDLE_TO_REWARDS);
    } else if (name == "ExitButton") {
        SetState(State::FADING_OUT);
    } else if (name == "PlayButton") {
        OnPlayButtonClicked();
    } else if (name == "InfoButton") {
        ShowTutorialOverlay(false);
    }
}

void PictureEventScreen::OnPlayButtonClicked()
{
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "button"}, {"uiName", "PicturePlayButton"}, {"uiLocation", object().name()}}));
    m_didPressOnPlay = true;
    SetState(State::FADING_OUT);
}

// Building

PictureEventScreen::State PictureEventScreen::afterBuilding() const
{
    return saved().lastProgressTierCurrencyCollected < saved().progressTierCurrencyCollected ? State::BAR_FILLS
                                                                                             : State::IDLE;
}

Object* PictureEventScreen::StepObject(int stepNum, std::string_view suffix) const
{
    return object().Find(fmt::format("Step{:02}{}", stepNum, suffix));
}

void PictureEventScreen::CheckAndDecideToActiveBuildAction(State stateToContinue)
{
    if (pictures().IsInTutorailMainStep())
        return SetState(stateToContinue);
    if (!pictures().CanContinueProgresRewards())
        return SetState(State::IDLE);
    const int step = pictures().IsAnyStepReadyToBuy();
    if (step != -1)
        TryToStartBuildAnimation(step);
    else
        SetState(stateToContinue);
}

void PictureEventScreen::TryToStartBuildAnimation(int stepNum)
{
    const int mainStep = saved().currentMainStep;
    if (!pictures().TryToBuyStep(stepNum))
        return;
    m_needToShowTutorialOverlay = mainStep == 1 && saved().currentMainStep != mainStep && hasRewardsToTeach();
    StartBuildAnimation(stepNum);
}

void PictureEventScreen::StartBuildAnimation(int stepNum)
{
    TimeScalerManager::instance().OnSpeedupSequenceStarted();
    m_currenctStepNum = stepNum;
    const int visual = stepNum + 1;
    Object* step = StepObject(visual);
    m_currentStepAnimator = step ? step->Find("AnimationContainer")->Get<Animator>() : nullptr;
    m_currentStepSoundName = fmt::format("pictureEvent{}Step{:02}", EventNumber(), visual);
    Object* action = StepObject(visual, "Action");
    m_currentActionAnimator = action ? ActionAnimator(*action) : nullptr;
    SetState(State::BUILD_PRESENT_ANIMATION);
}

void PictureEventScreen::EndBuildAnimation()
{
    TimeScalerManager::instance().OnSpeedupSequenceEnded();
    if (m_wasOnTutorialStep) {
        for (const std::string_view name : {"InfoButton", "PlayButton", "ExitButton", "TopBarPanel", "ShareButton"})
            Bind(name)->setActive(true);
    }
    RefreshStepsVisual(false, true);
    m_currentStepAnimator = nullptr;
    m_currentStepSoundName.clear();
}

void PictureEventScreen::RefreshStepsVisual(bool isFirstEnter, bool didBuildAnimation)
{
    for (int visual = 1; visual <= MAX_STEPS; ++visual) {
        if (Object* step = StepObject(visual)) {
            Animator& animator = *step->Find("AnimationContainer")->Get<Animator>();
            animator.Play("Step", saved().stepsDone[visual - 1] ? 1.f : 0.f);
            animator.setSpeed(0);
        }
        if (Object* action = StepObject(visual, "Action"); action && isFirstEnter)
            action->setActive(false);
    }
    if (pictures().status() != Status::DONE)
        return;
    if (didBuildAnimation)
        ShowTutorialOverlayDelayed();
    if (m_mainAnimator) {
        m_mainAnimator->setSpeed(1);
        m_mainAnimator->Play("Idle");
    }
    SoundEffect::Clear(m_stepsDoneSound);
    m_stepsDoneSound = SoundEffectManager::Play("pictureEvent" + EventNumber() + "StepsDone", {.loop = true});
}

void PictureEventScreen::RefreshActionsVisual()
{
    m_currentIntroDuration = 0;
    m_buttonsCounterAnimation = 0;
    for (int visual = 1; visual <= MAX_STEPS; ++visual) {
        Object* action = StepObject(visual, "Action");
        if (!action)
            continue;
        const bool shown = !saved().stepsDone[visual - 1]
            && PictureEventManager::StepNumToMainStep(visual - 1) == saved().currentMainStep;
        action->setActive(shown);
        if (!shown)
            continue;
        Object* container = action->Find(visual == 1 ? "ActionContainerTutorial" : "ActionContainer");
        if (container)
            UpdateActionButton(*container, visual - 1, visual == 1);
    }
}

void PictureEventScreen::UpdateActionButton(Object& container, int stepNum, bool isTutorial)
{
    Animator& animator = *container.Get<Animator>();
    animator.Play("In", 0);
    animator.setSpeed(0);
    const float delay = IN_DELAY_BETWEEN_BUTTONS * static_cast<float>(m_buttonsCounterAnimation++);
    m_currentIntroDuration = std::max(m_currentIntroDuration, delay + m_inAnimationDuration);
    After(delay, [animator = Ref<Animator>(&animator)] {
        animator->setSpeed(1);
        animator->Play("In");
    });
    if (isTutorial) {
        container.Find("ActionText")
            ->Get<TextLocalization>()
            ->setStringID(fmt::format("pictureEvent{}Action{:02}", EventNumber(), stepNum + 1));
    } else {
        const int price = pictures().GetCurrencyPriceForStep(stepNum);
        const int balance = std::min(price, pictures().GetCurrencyForStep(stepNum));
        container.Find("ActionCostText")->Get<Text>()->setText(fmt::format("{}/{}", balance, price));
        // A free step shows full.
        container.Find("ProgressBarFill")->Get<Graphic>()->setFillAmount(price > 0 ? float(balance) / float(price) : 1);
        if (const PictureEventProperties* properties = pictures().properties()) {
            if (const std::string* icon = TryAt(properties->screenIconsPath, stepNum))
                container.Find("ItemIcon")->Get<Image>()->setPicture(*icon);
        }
    }
    container.Get<Button>()->OnClick.Clear();
    container.Get<Button>()->OnClick.Subscribe(
        this, [this, stepNum, target = Ref<Object>(&container)] { OnActionButtonClicked(stepNum, *target); });
}

void PictureEventScreen::AnimateOutActionsVisual()
{
    for (int visual = 1; visual <= MAX_STEPS; ++visual) {
        Object* action = StepObject(visual, "Action");
        if (!action || !action->isActive())
            continue;
        TimeScalerManager::instance().OnSpeedupSequenceStarted();
        if (Animator* animator = ActionAnimator(*action)) {
            animator->setSpeed(1);
            animator->Play("Out");
        }
    }
}

void PictureEventScreen::OnActionButtonClicked(int stepNum, Object& container)
{
    if (!IsInputEnabled() || AdvertisingManager::instance().fullScreenAdShowing() || BusyOverlay::instance().showing()
        || m_state != State::IDLE)
        return;
    if (stepNum == 0) {
        if (pictures().IsInTutorailMainStep())
            m_wasOnTutorialStep = true;
        TryToStartBuildAnimation(0);
        return;
    }
    // A step that its balance cannot yet pay for tells what it still needs.
    Object* tooltip = container.Find("Tooltip");
    if (!tooltip)
        return;
    for (int visual = 2; visual <= MAX_STEPS; ++visual) {
        if (Object* other = StepObject(visual, "Action/ActionContainer/Tooltip"); other && other != tooltip)
            other->setActive(false);
    }
    tooltip->setActive(true);
    Tweener* tween = tooltip->Get<Tweener>();
    tween->Reset();
    tween->Play();
    const int retain = ++m_stepsTooltipRetainCounter[stepNum];
    After(tween->duration + tween->initialDelay - 0.5f, [this, stepNum, retain, target = Ref<Object>(tooltip)] {
        if (m_stepsTooltipRetainCounter[stepNum] == retain)
            target->setActive(false);
    });
}

void PictureEventScreen::ShowPresentOverlay()
{
    const int stepNum = m_currenctStepNum;
    const int gift = stepNum % 3 != 0 || m_wasOnTutorialStep ? 1 : 2;
    const Json parameters = RewardParameters("item", stepNum + 1);
    PlayReward(
        PRESENT_REWARD_OVERLAY_PREFAB_PATH, fmt::format("PictureEventGift{}", gift),
        pictures().GetRewards(fmt::format("{:02}", stepNum + 1)),
        [parameters](const std::vector<Reward>& rewards) {
            RewardManager::instance().Claim(rewards, "PictureEvent", parameters);
        },
        [this] { OnPresentRewardOverlayEnded(); });
}

void PictureEventScreen::OnPresentRewardOverlayEnded()
{
    SetState(State::BUTTONS_OUT_ANIMATION);
}

void PictureEventScreen::HideActionsForAMoment()
{
    for (int visual = 1; visual <= MAX_STEPS; ++visual) {
        if (Object* action = StepObject(visual, "Action"); action && action->isActive()) {
            action->setActive(false);
            m_actionButtonShouldShowAfterAction.emplace_back(action);
        }
    }
}

void PictureEventScreen::ShowActionsAgain()
{
    for (const Ref<Object>& action : m_actionButtonShouldShowAfterAction) {
        if (action)
            action->setActive(true);
    }
    m_actionButtonShouldShowAfterAction.clear();
}

// The progress bar

float PictureEventScreen::maxFill() const
{
    return pictures().IsInLastProgressReward() || pictures().IsInSpecialFrameProgressReward() ? LAST_GOAL_MAX_FILL
                                                                                              : GOAL_1_MAX_FILL;
}

void PictureEventScreen::SetProgressText(int amount, int goal)
{
    m_progressText->setText(fmt::format("{}/{}", amount, goal));
}

void PictureEventScreen::InitProgressFill()
{
    if (!pictures().CanContinueProgresRewards()) {
        m_progressFill->setFillAmount(1);
        m_progressText->object().setActive(false);
        return;
    }
    const int goal = pictures().GetProgressGoalForTier(saved().currentProgressTier);
    const int shown = std::min(saved().lastProgressTierCurrencyCollected, goal);
    // A goal of 0 is reached already.
    m_progressFill->setFillAmount(goal > 0 ? float(shown) / float(goal) * maxFill() : maxFill());
    m_progressText->object().setActive(true);
    SetProgressText(shown, goal);
}

void PictureEventScreen::UpdateProgressBarGoals(bool isNextGoals, bool isSpecialFrameReward)
{
    const int tiers = pictures().MAX_PROGRESS_GOALS_CURERRENT();
    const int reached = saved().currentProgressTier;
    const bool hasFrame = pictures().hasAvatarFrameReward();
    for (int goal = 1; goal <= 3; ++goal) {
        Object& marker = *Bind(fmt::format("ProgressBar/Goal{:02}", goal));
        const bool shown = goal + reached < tiers && !(hasFrame && tiers == goal + reached + 1);
        marker.setActive(shown);
        if (shown)
            marker.Find("GoalText")->Get<Text>()->setText(std::to_string(goal + (isNextGoals ? 1 : 0) + reached));
    }
    const bool chest = !hasFrame || pictures().IsInLastProgressReward() || isSpecialFrameReward;
    Bind("ProgressBar/RewardIcon")->setActive(chest);
    Bind("ProgressBar/AvatarFrameContainer")->setActive(!chest);
}

void PictureEventScreen::StartBarFill()
{
    const int goal = pictures().GetProgressGoalForTier(saved().currentProgressTier);
    m_startFillAmount = m_progressFill->fillAmount();
    m_startProgressTextAmount = saved().lastProgressTierCurrencyCollected;
    m_endProgressTextAmount = std::min(saved().progressTierCurrencyCollected.value(), goal);
    m_endFillAmount = goal > 0
        ? std::min(maxFill(), maxFill() * float(saved().progressTierCurrencyCollected) / float(goal))
        : maxFill();
    SoundEffectManager::Play("pictureEventBarFill");
}

void PictureEventScreen::StepBarFill()
{
    const int goal = pictures().GetProgressGoalForTier(saved().currentProgressTier);
    m_progressFill->setFillAmount(
        Easing::Apply(m_startFillAmount, m_endFillAmount, m_timer, BAR_FILLS_DURATION, Easing::Type::LINEAR));
    const float amount = Easing::Apply(float(m_startProgressTextAmount), float(m_endProgressTextAmount), m_timer,
        BAR_FILLS_DURATION, Easing::Type::LINEAR);
    SetProgressText(std::min(TruncateToInt(amount), m_endProgressTextAmount), goal);
    if (m_timer < BAR_FILLS_DURATION)
        return;
    if (pictures().IsAnyProgressRewardReadyToAchieve())
        return SetState(State::REACH_GOAL_PROGRESS_BAR);
    saved().lastProgressTierCurrencyCollected = saved().progressTierCurrencyCollected;
    Profile::Save();
    SetState(State::IDLE);
}

void PictureEventScreen::StartReachGoal()
{
    const int tiers = pictures().MAX_PROGRESS_GOALS_CURERRENT();
    const bool nextIsFrame = pictures().hasAvatarFrameReward() && tiers == saved().currentProgressTier + 2;
    UpdateProgressBarGoals(false, nextIsFrame);
    const bool isChest = saved().currentProgressTier + 1 >= tiers || nextIsFrame;
    m_progressAnimator->setSpeed(1);
    m_progressAnimator->Play(isChest ? "Reward" : "Progress");
    SoundEffectManager::Play(isChest ? "pictureEventBarChestAchieve" : "pictureEventBarStepAchieve");
}

void PictureEventScreen::ResolveReachGoalProgressBar()
{
    m_progressAnimator->Stop();
    if (int64_t{saved().currentProgressTier} + 1
        >= int64_t{pictures().MAX_PROGRESS_GOALS_CURERRENT()} + saved().additionalTimesRepeatLastReward) {
        m_progressFill->setFillAmount(1);
        m_progressText->object().setActive(false);
        pictures().ProceedToNextProgressTier();
        UpdateProgressRewardsButtons();
        return SetState(State::IDLE);
    }
    m_progressFill->setFillAmount(0);
    pictures().ProceedToNextProgressTier();
    UpdateProgressBarGoals(false, false);
    UpdateProgressRewardsButtons();
    const int goal = pictures().GetProgressGoalForTier(saved().currentProgressTier);
    SetProgressText(std::min(saved().lastProgressTierCurrencyCollected, goal), goal);
    SetState(afterBuilding());
}

// Sharing

void PictureEventScreen::OnClickedShareButton()
{
    if (m_state == State::SHARE_IMAGE_START)
        return;
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "button"}, {"uiName", "PictureShare"}, {"uiLocation", object().name()}}));
    SetState(State::SHARE_IMAGE_START);
}

void PictureEventScreen::ShareImage()
{
    RevealShare::Share(Renderer::CaptureScreen(), "pictureEventShareImage", "pictureEvent.shareLink", this);
}

} // namespace rummage
