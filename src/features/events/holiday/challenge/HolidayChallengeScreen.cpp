/*
 * Runs the challenge map as a small state machine: a saved player record picks one of the fixed
 * state lists, and the screen plays it to its end. RefreshVisual first poses each part from that
 * record, then OnArrived picks the list, SetState starts a state's animation or payment, and
 * UpdateState or a payment's callback moves on to the next. Taps count only in IDLE, so a list is
 * not broken into by the player. The record is shared with the manager and changes partway through
 * a list, which makes the order of states matter.
 */
#include "features/events/holiday/challenge/HolidayChallengeScreen.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "backend/OnlineTimeManager.h"
#include "economy/rewards/RewardElement.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "features/events/common/Countdown.h"
#include "features/events/holiday/challenge/HolidayChallengeIcons.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/holiday/challenge/HolidayChallengeSkipPopup.h"
#include "features/events/holiday/challenge/HolidayChallengeTutorialOverlay.h"
#include "features/events/holiday/challenge/RewardOverlayHolidayChallengeObjective.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "features/events/holiday/community/CommunityCollectionScreen.h"
#include "profile/Profile.h"
#include "profile/events/ProfileHolidayEvents.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace rummage {
namespace {

using S = HolidayChallengeScreen::State;
using Manager = HolidayChallengeManager;

// Seconds, compared with m_timer, which SetState sets back to 0 for each state.
constexpr float DELAY_HALF_SEC = 0.5f;
constexpr float DELAY_1_SEC = 1;
constexpr float MUSIC_BACK_DURATION = 0.5f;
/// Fogs 11 and 12 lie beyond the tenth step.
constexpr int LAST_FOG = 12;

// clang-format off
constexpr std::array FLOW_FTUE{S::DELAY_HALF_SEC, S::FOG_CLEAR, S::DELAY_HALF_SEC, S::OBJECTIVE_BUBBLE_IN, S::IDLE};
// A list has to end in IDLE: that state runs EndFlow, which frees the scroll view, and it is the
// one in which taps are answered.
constexpr std::array FLOW_NORMAL{S::OBJECTIVE_BUBBLE_IN, S::IDLE};
constexpr std::array FLOW_GAIN_CURRENCY{S::OBJECTIVE_BUBBLE_IN, S::BAR_FILLS, S::IDLE};
// The bar fills before the payment because PayObjective sends the top bar out of view.
constexpr std::array FLOW_SUFFICIENT_CURRENCY{S::OBJECTIVE_BUBBLE_IN, S::BAR_FILLS, S::SHOW_REWARD_OVERLAY_WITH_KEY,
    S::CHALLENGE_BUTTON_UNLOCKED, S::IDLE};
constexpr std::array FLOW_UNLOCK_BUTTON{S::CHALLENGE_BUTTON_UNLOCKED, S::IDLE};
// The saved-level lists leave out FINISH_STEP, since a level kept for later does not move the
// current step on. The bubble comes in again only where a step is still left to play.
constexpr std::array FLOW_WIN_AND_LOCK_BUTTON_AFTER_SAVED_HOUSES_AVAILABLE{S::DELAY_HALF_SEC,
    S::SHOW_AFTER_CHALLENGE_REWARD_OVERLAY, S::DELAY_HALF_SEC, S::CHALLENGE_BUTTON_LOCKED, S::OBJECTIVE_BUBBLE_IN, S::IDLE};
constexpr std::array FLOW_LOSE_AND_LOCK_BUTTON_AFTER_SAVED_HOUSES_AVAILABLE{S::DELAY_HALF_SEC,
    S::CHALLENGE_BUTTON_LOCKED, S::OBJECTIVE_BUBBLE_IN, S::IDLE};
constexpr std::array FLOW_WIN_AND_LOCK_BUTTON_AFTER_SAVED_NO_MORE_HOUSES{S::DELAY_HALF_SEC,
    S::SHOW_AFTER_CHALLENGE_REWARD_OVERLAY, S::DELAY_HALF_SEC, S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
constexpr std::array FLOW_LOSE_AND_LOCK_BUTTON_AFTER_SAVED_NO_MORE_HOUSES{S::DELAY_HALF_SEC,
    S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
constexpr std::array FLOW_CANCEL_AND_LOCK_BUTTON_AFTER_SAVED{S::DELAY_HALF_SEC, S::KEY_HANDLER_FLY_TO_BUTTON,
    S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
// The override lists send the key on show out first, so that the holder can then fly in with the
// newly kept one.
constexpr std::array FLOW_CANCEL_AND_LOCK_BUTTON_AFTER_SAVED_OVERRIDE_SAVED{S::DELAY_HALF_SEC, S::KEY_HANDLER_OUT,
    S::KEY_HANDLER_FLY_TO_BUTTON, S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
// FINISH_STEP divides this list: states before it act on the step just played, while the slide,
// fog, bubble and button states after it read the new number. Two DELAY_1_SEC in a row wait 1 + 1
// = 2 seconds, as the timer restarts with each state.
constexpr std::array FLOW_WIN_CHALLENGE_LEVEL_NOT_LAST{S::DELAY_HALF_SEC, S::SHOW_AFTER_CHALLENGE_REWARD_OVERLAY,
    S::DELAY_HALF_SEC, S::FINISH_STEP, S::DELAY_1_SEC, S::DELAY_1_SEC, S::SLIDE_TO_NEW_STEP, S::DELAY_HALF_SEC,
    S::FOG_CLEAR, S::OBJECTIVE_BUBBLE_IN_WITH_BAR, S::DELAY_HALF_SEC, S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
// After the tenth step there is no new house, so the two fogs beyond it clear in place of a step's
// fog, and no bubble or bar follows.
constexpr std::array FLOW_WIN_CHALLENGE_LEVEL_LAST{S::DELAY_HALF_SEC, S::SHOW_AFTER_CHALLENGE_REWARD_OVERLAY,
    S::DELAY_HALF_SEC, S::FINISH_STEP, S::DELAY_1_SEC, S::DELAY_1_SEC, S::SLIDE_TO_NEW_STEP, S::DELAY_HALF_SEC,
    S::FOG_CLEAR_COMING_SOON, S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
constexpr std::array FLOW_SKIP_CHALLENGE_LEVEL_NOT_LAST{S::DELAY_HALF_SEC, S::KEY_HANDLER_FLY_TO_BUTTON,
    S::DELAY_HALF_SEC, S::FINISH_STEP, S::DELAY_1_SEC, S::DELAY_1_SEC, S::SLIDE_TO_NEW_STEP, S::DELAY_HALF_SEC,
    S::FOG_CLEAR, S::OBJECTIVE_BUBBLE_IN_WITH_BAR, S::DELAY_HALF_SEC, S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
constexpr std::array FLOW_SKIP_CHALLENGE_LEVEL_LAST{S::DELAY_HALF_SEC, S::KEY_HANDLER_FLY_TO_BUTTON,
    S::DELAY_HALF_SEC, S::FINISH_STEP, S::DELAY_1_SEC, S::DELAY_1_SEC, S::SLIDE_TO_NEW_STEP, S::DELAY_HALF_SEC,
    S::FOG_CLEAR_COMING_SOON, S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
constexpr std::array FLOW_SKIP_CHALLENGE_LEVEL_OVERRIDE_SAVED_NOT_LAST{S::DELAY_HALF_SEC, S::KEY_HANDLER_OUT,
    S::KEY_HANDLER_FLY_TO_BUTTON, S::DELAY_HALF_SEC, S::FINISH_STEP, S::DELAY_1_SEC, S::DELAY_1_SEC,
    S::SLIDE_TO_NEW_STEP, S::DELAY_HALF_SEC, S::FOG_CLEAR, S::OBJECTIVE_BUBBLE_IN_WITH_BAR, S::DELAY_HALF_SEC,
    S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
constexpr std::array FLOW_SKIP_CHALLENGE_LEVEL_OVERRIDE_SAVED_LAST{S::DELAY_HALF_SEC, S::KEY_HANDLER_OUT,
    S::KEY_HANDLER_FLY_TO_BUTTON, S::DELAY_HALF_SEC, S::FINISH_STEP, S::DELAY_1_SEC, S::DELAY_1_SEC,
    S::SLIDE_TO_NEW_STEP, S::DELAY_HALF_SEC, S::FOG_CLEAR_COMING_SOON, S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
// A lost level has no chest to pay, so the list goes straight to FINISH_STEP; the step is used up
// all the same.
constexpr std::array FLOW_LOSE_CHALLENGE_LEVEL_NOT_LAST{S::DELAY_HALF_SEC, S::FINISH_STEP, S::DELAY_1_SEC,
    S::DELAY_1_SEC, S::SLIDE_TO_NEW_STEP, S::DELAY_HALF_SEC, S::FOG_CLEAR, S::OBJECTIVE_BUBBLE_IN_WITH_BAR,
    S::DELAY_HALF_SEC, S::CHALLENGE_BUTTON_LOCKED, S::IDLE};
constexpr std::array FLOW_LOSE_CHALLENGE_LEVEL_LAST{S::DELAY_HALF_SEC, S::FINISH_STEP, S::DELAY_1_SEC,
    S::DELAY_1_SEC, S::SLIDE_TO_NEW_STEP, S::DELAY_HALF_SEC, S::FOG_CLEAR_COMING_SOON, S::CHALLENGE_BUTTON_LOCKED,
    S::IDLE};
// clang-format on

#define START_FLOW(flow) StartFlow(#flow, flow)

Manager& challenge()
{
    return Manager::instance();
}

// The live record, not a copy: what is written through it is seen at once by the manager and the
// rest of this screen, and Profile::Save has to follow for the changes to be stored.
ProfileHolidayChallenge& saved()
{
    return Manager::saved();
}

// Empty once the challenge has been cleared away, which ActiveNextStepInFlow tests before it
// enters a state.
const std::string& challengeId()
{
    return saved().currentChallengeID;
}

// Puts the running challenge's id in place of {0}, so sounds and texts are named per challenge:
// with the id "abc", "buttonLock{0}" becomes "buttonLockabc".
std::string WithId(std::string_view format)
{
    return Format(format, challengeId());
}

// Matches the numbering of the map's objects and the reward keys: 4 gives "04" and 10 gives "10".
std::string TwoDigits(int number)
{
    return fmt::format("{:02}", number);
}

// The collection's manager may not exist yet, hence the null test before its status is asked.
bool CanVisitCommunityCollection()
{
    const auto* collection = CommunityCollectionManager::existing();
    return collection && collection->status() != CommunityCollectionManager::Status::OFFLINE
        && collection->isUnlocked();
}

bool IsDone()
{
    return challenge().status() == Manager::Status::DONE;
}

} // namespace

void HolidayChallengeScreen::OnInit()
{
    EventScreen::OnInit();
    // The properties are dereferenced without a test, so they have to be loaded before this screen
    // is opened.
    const HolidayChallengeProperties& properties = *challenge().properties();
    m_scrollView = Bind<ScrollView>("ScrollView");
    m_map = Templates::Instantiate(properties.currentEventPrefabPath, *Bind("ScrollView/Viewport/Content"));
    m_keyHolder = Templates::Instantiate(properties.keyHolderPrefabPath, *Bind("KeyHolderContainer"));
    m_playButton = Templates::Instantiate(properties.currentPlayButtonPrefabPath, *Bind("PlayButtonContainer"));
    for (Object* root : {m_map.get(), m_keyHolder.get(), m_playButton.get()}) {
        for (Button* button : root ? root->GetAllInChildren<Button>() : std::vector<Button*>()) {
            const std::string& name = button->object().name();
            // House buttons share one name, so each is registered under its parent's, such as
            // "Step04"; OnHouseButtonClicked reads the step from the last two digits.
            AddButtonListener(*button, name == "House" ? button->object().parent()->name() : name);
        }
    }
    m_keyHolderAnimator = m_keyHolder->Get<Animator>();
    m_playButtonAnimator = m_playButton->Get<Animator>();
    m_topBarAnimator = Bind<Animator>("TopBarPanel");
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_progressText = Bind<Text>("ProgressFillText");
    m_timerText = Bind<Text>("TimerText");
    // A finished challenge gives the countdown no time to follow, which leaves the text to
    // RefreshTimers and its "finished" message.
    Bind<Countdown>("TimerText")->Follow([] {
        return IsDone() ? std::nullopt : std::optional(challenge().timeRemaining());
    });
    // The level kept for later stays until its own time runs out, which hides the key holder.
    Bind<Countdown>("HolidayChallengeEasterKeyHolder/TimerText")->Follow([] {
        return std::optional(challenge().timeRemainingSavedChallenge());
    });
    m_objectiveOverlay = Bind<RewardOverlayHolidayChallengeObjective>("RewardOverlayHolidayChallengeObjective");
    m_objectiveOverlay->Init();

    Bind<Text>("TitleContainer")->setText(StringManager::GetString(WithId("holidayChallenge{0}StartPopupTitle")));
    // Holds the bar still until Pose or Run sets a speed of its own.
    m_topBarAnimator->setSpeed(0);
    m_tutorial = Bind<HolidayChallengeTutorialOverlay>("HolidayChallengeTutorialOverlay");
    Bind("PlayButton/TutorialHand")->setActive(false);
    m_keyHolderAnimator->OnStringEvent.Subscribe(
        this, [](const std::string&) { SoundEffectManager::Play(WithId("keyHolderIdle{0}")); });
    Bind<Image>("RewardIcon/PresentIcon")->setPicture(properties.currentPresentIcon);
    // The rewards are looked up by the current step, and a finished challenge has no step left to
    // look up.
    if (!IsDone())
        RefreshPresentRewards();
    // A redraw in the middle of a flow would throw the bar back to the last seen amount while
    // BAR_FILLS moves it, so it waits for an empty flow. OnHide ends this subscription.
    OnlineTimeManager::OnSynchronized.Subscribe(this, [this] {
        if (m_currentFlow.empty() && !IsDone())
            UpdateProgressFill(true);
    });
}

void HolidayChallengeScreen::OnHide()
{
    OnlineTimeManager::OnSynchronized.Unsubscribe(this);
}

// A reference into the saved record, so a caller that sets it changes the player's record
// directly.
bool& HolidayChallengeScreen::showedTutorial()
{
    return saved().didShowTutorialOnScreen;
}

bool HolidayChallengeScreen::hasEnded() const
{
    return challenge().hasEnded();
}

// Entering and choosing the flow

void HolidayChallengeScreen::RefreshVisual()
{
    Application::setRenderInterval(1);
    MusicManager::CrossFade(WithId("{0}Loop"), 0);
    // Draws the currency last seen rather than the present amount, so that BAR_FILLS has a gap to
    // fill.
    UpdateProgressFill(true);

    const ProfileHolidayChallenge& entry = saved();
    const int step = currentStep();
    StartSnapTo(fmt::format("Fog{:02}", std::clamp(step, 0, LAST_FOG)), true);

    Object& topBar = *Bind("TopBarPanel");
    // The bar has already left once the objective is paid, and it stays away for a used level
    // until ShowBarWithBubble brings it back for the next step. A used saved level does not hide
    // it, as the current step is still being collected for.
    const bool hidesTopBar
        = entry.didRecieveObjectiveRewards || (entry.didConsumeLevelOption && !entry.didConsumeSavedLevelOption);
    topBar.setActive(!hidesTopBar);
    if (!hidesTopBar) {
        // A completed village keeps only its timer, which says so: the step, its bar and its paid present are gone.
        Bind("StepPanel")->setActive(!IsDone());
        Pose(*m_topBarAnimator, entry.didConsumeLevelOption ? "In" : "Out", 0);
    }
    // Holds the first frame of the clip that a later state will run: "Lock" for a level just used,
    // since CHALLENGE_BUTTON_LOCKED follows, otherwise "Unlock". Past the tenth step the button
    // rests at the end of "Out".
    if (step <= Manager::MAX_STEPS)
        Pose(*m_playButtonAnimator, entry.didConsumeLevelOption || entry.didConsumeSavedLevelOption ? "Lock" : "Unlock",
            0);
    else
        Pose(*m_playButtonAnimator, "Out", 1);
    Bind<Image>("TopBarPanel/ObjectiveIcon")->setPicture(HolidayChallengeIcons::CurrentStepIcon());
    Bind("CommunityCollectionMainScreenButton")->setActive(CanVisitCommunityCollection());

    // With step 4 and its fog revealed, houses 1 to 3 idle as finished, fogs 1 to 4 are clear and
    // fogs 5 to 10 still cover the map. Bubbles wait at the start of "In", even the current one,
    // for the flow to bring it in.
    for (int n = 1; n <= Manager::MAX_STEPS; ++n) {
        if (n < step)
            Run(StepAnimator(n), "Idle");
        else
            Pose(StepAnimator(n), "Transition", 0);
        const bool isClear = n < step || (n == step && entry.didFogReveal);
        Pose(FogAnimator(n), "Transition", isClear ? 1 : 0);
        Pose(BubbleAnimator(n), "In", 0);
        Bind<Image>(fmt::format("Step{:02}/ObjectiveIcon", n))->setPicture(HolidayChallengeIcons::StepIcon(n));
    }
    // A saved level that has just been played no longer counts as a key to offer, though it stays
    // in the record until EndFlow reports it finished.
    ShowKeyHolder(challenge().IsSavedChallengeAvailable() && !entry.didConsumeSavedLevelOption);
    if (m_keyHolder->isActive())
        Run(*m_keyHolderAnimator, "Idle");
    // Fogs 11 and 12 stay closed up to step 10, and at step 11 until FOG_CLEAR_COMING_SOON has
    // stored the reveal.
    const float comingSoon = step <= Manager::MAX_STEPS ? 0.f : entry.didFogReveal ? 1.f : 0.f;
    Pose(FogAnimator(11), "Transition", comingSoon);
    Pose(FogAnimator(12), "Transition", comingSoon);
    Pose(FogAnimator(0), "Transition", step > 1 || entry.didFogReveal ? 1 : 0);
}

void HolidayChallengeScreen::OnArrived()
{
    ChooseFlow();
}

// The order of the tests decides. The first reveal comes before all else, then the result of a
// level just played, then that of a saved level, and only then the currency, because a result must
// be shown and settled before the step goes on.
void HolidayChallengeScreen::ChooseFlow()
{
    const ProfileHolidayChallenge& entry = saved();
    const int step = entry.currentStepNum;
    if (step == 1 && !entry.didFogReveal)
        return START_FLOW(FLOW_FTUE);
    if (entry.didConsumeLevelOption) {
        // The step has not moved on yet for a level just used, so 10 already means the last one.
        // The saved-level branch below tests `<=` instead: there the step does not move, and at 10
        // the tenth house is still to be played.
        if (step >= Manager::MAX_STEPS) {
            m_shouldShowCompleteSequence = true;
            return entry.didWinChallengeLevel ? START_FLOW(FLOW_WIN_CHALLENGE_LEVEL_LAST)
                                              : START_FLOW(FLOW_LOSE_CHALLENGE_LEVEL_LAST);
        }
        return entry.didWinChallengeLevel ? START_FLOW(FLOW_WIN_CHALLENGE_LEVEL_NOT_LAST)
                                          : START_FLOW(FLOW_LOSE_CHALLENGE_LEVEL_NOT_LAST);
    }
    if (entry.didConsumeSavedLevelOption) {
        // EndFlow reads this to tell the manager that the saved level is over, once its flow has
        // played.
        m_needToFinishSavedLevel = true;
        if (step <= Manager::MAX_STEPS)
            return entry.didWinChallengeLevel ? START_FLOW(FLOW_WIN_AND_LOCK_BUTTON_AFTER_SAVED_HOUSES_AVAILABLE)
                                              : START_FLOW(FLOW_LOSE_AND_LOCK_BUTTON_AFTER_SAVED_HOUSES_AVAILABLE);
        return entry.didWinChallengeLevel ? START_FLOW(FLOW_WIN_AND_LOCK_BUTTON_AFTER_SAVED_NO_MORE_HOUSES)
                                          : START_FLOW(FLOW_LOSE_AND_LOCK_BUTTON_AFTER_SAVED_NO_MORE_HOUSES);
    }
    if (IsDone())
        return SetState(State::IDLE);
    // With a target of 20, a currency of 12 and 5 last seen, the bar fills from 5 to 12; with 12
    // last seen nothing has changed and only the bubble comes in. At 20 or more the objective is
    // paid first, unless that was done on an earlier visit, in which case the button just unlocks.
    if (entry.currency.value() < challenge().currentStepTarget())
        return entry.lastCurrency < entry.currency.value() ? START_FLOW(FLOW_GAIN_CURRENCY) : START_FLOW(FLOW_NORMAL);
    return entry.didRecieveObjectiveRewards ? START_FLOW(FLOW_UNLOCK_BUTTON) : START_FLOW(FLOW_SUFFICIENT_CURRENCY);
}

// Locks scrolling for the whole flow, so that the player cannot drag the map away from the step
// being shown, and enters the first state at once.
void HolidayChallengeScreen::StartFlow(std::string_view name, Flow flow)
{
    Log::Info("[HolidayChallenge] started flow:{}", name);
    m_scrollView->setInteractable(false);
    m_currentFlow = flow;
    m_currentStepInFlow = 0;
    ActiveNextStepInFlow();
}

void HolidayChallengeScreen::ActiveNextStepInFlow()
{
    // After the last state the flow is empty, so a late call from a callback ends here without
    // changing the state.
    if (m_currentStepInFlow >= m_currentFlow.size()) {
        Log::Info("[HolidayChallenge] Try to ActiveNextStepInFlow but current flow is null OR currentStepInFlow is out "
                  "of range");
        return;
    }
    // The challenge was cleared away under the screen: the rest of its show would speak of a challenge that is gone,
    // so the screen comes to rest at once and leads home.
    if (challengeId().empty()) {
        m_currentFlow = {};
        m_state = State::IDLE;
        m_scrollView->setInteractable(true);
        return BecomeIdle(false);
    }
    const State next = m_currentFlow[m_currentStepInFlow++];
    // Cleared before the last state is entered, not after it: IDLE runs EndFlow, and the
    // synchronization callback takes an empty flow to mean that the screen is at rest.
    if (m_currentStepInFlow >= m_currentFlow.size())
        m_currentFlow = {};
    SetState(next);
}

// The states

void HolidayChallengeScreen::SetState(State state)
{
    // The state and timer are set before the state's action, so that delays and the bar's fill are
    // timed from this moment. The step is read here too, before FinishStep moves it on.
    m_state = state;
    m_timer = 0;
    const int step = currentStep();
    switch (state) {
    case State::FOG_CLEAR:
        // The first step also lifts fog 0, the one below it; on later visits RefreshVisual poses
        // that fog as already clear.
        if (step == 1)
            Run(FogAnimator(0), "Transition");
        Run(FogAnimator(step), "Transition");
        break;
    case State::OBJECTIVE_BUBBLE_IN: Run(BubbleAnimator(step), "In"); break;
    case State::SHOW_AFTER_CHALLENGE_REWARD_OVERLAY: PayChallengeLevel(); break;
    case State::CHALLENGE_BUTTON_LOCKED:
        if (step > Manager::MAX_STEPS) {
            Run(*m_playButtonAnimator, "Out");
        } else {
            Run(*m_playButtonAnimator, "Lock");
            SoundEffectManager::Play(WithId("buttonLock{0}"));
        }
        break;
    case State::FINISH_STEP: FinishStep(step); break;
    case State::KEY_HANDLER_FLY_TO_BUTTON:
        ShowKeyHolder(true);
        Run(*m_keyHolderAnimator, "In");
        SoundEffectManager::Play(WithId("keyHolderIn{0}"));
        break;
    case State::KEY_HANDLER_OUT:
        ShowKeyHolder(true);
        Run(*m_keyHolderAnimator, "Out");
        break;
    case State::SLIDE_TO_NEW_STEP: StartSnapTo(fmt::format("Fog{:02}", std::clamp(step, 0, LAST_FOG)), false); break;
    case State::OBJECTIVE_BUBBLE_IN_WITH_BAR: ShowBarWithBubble(step); break;
    case State::BAR_FILLS: StartBarFill(); break;
    case State::SHOW_REWARD_OVERLAY_WITH_KEY: PayObjective(); break;
    case State::CHALLENGE_BUTTON_UNLOCKED:
        Run(*m_playButtonAnimator, "Unlock");
        SoundEffectManager::Play(WithId("buttonUnlock{0}"));
        break;
    case State::IDLE: EndFlow(); break;
    case State::FOG_CLEAR_COMING_SOON:
        Run(FogAnimator(11), "Transition");
        Run(FogAnimator(12), "Transition");
        break;
    case State::FADING_OUT: SoundEffectManager::Stop(); break;
    case State::DONE: MoveToDestination(); break;
    case State::INITIAL:
    case State::FADING_IN:
    case State::DELAY_1_SEC:
    case State::DELAY_HALF_SEC: break;
    }
}

void HolidayChallengeScreen::Update()
{
    EventScreen::Update();
    // Unscaled time keeps the flow going even when the game's time scale is 0.
    m_timer += Time::unscaledDeltaTime();
    RefreshTimers();
    UpdateState();
}

// Polls the running state for its end. The two payment states have no case here, because their
// overlays' callbacks move the flow on.
void HolidayChallengeScreen::UpdateState()
{
    const int step = currentStep();
    switch (m_state) {
    case State::DELAY_1_SEC:
        if (m_timer >= DELAY_1_SEC)
            ActiveNextStepInFlow();
        break;
    case State::DELAY_HALF_SEC:
        if (m_timer >= DELAY_HALF_SEC)
            ActiveNextStepInFlow();
        break;
    case State::FOG_CLEAR:
        if (HasPlayed(FogAnimator(step), "Transition")) {
            // Stored only when the clip has ended, so a visit broken off earlier does not mark the
            // fog as revealed.
            saved().didFogReveal = true;
            Profile::Save();
            ActiveNextStepInFlow();
        }
        break;
    case State::OBJECTIVE_BUBBLE_IN:
    case State::OBJECTIVE_BUBBLE_IN_WITH_BAR:
        if (HasPlayed(BubbleAnimator(std::min(step, Manager::MAX_STEPS)), "In"))
            ActiveNextStepInFlow();
        break;
    case State::CHALLENGE_BUTTON_LOCKED:
        // Asks only whether the clip has ended, since the button may be playing either "Lock" or
        // "Out".
        if (m_playButtonAnimator->isDone())
            ActiveNextStepInFlow();
        break;
    case State::FINISH_STEP: {
        // FinishStep has already moved the step on, so the finished house is one lower: after step
        // 10 the number is 11 and house 10 is watched. An animator that has gone on to "Idle"
        // counts as finished too.
        const Animator& finished = StepAnimator(std::clamp(step - 1, 1, Manager::MAX_STEPS));
        if (finished.IsIn("Idle") || HasPlayed(finished, "Transition"))
            ActiveNextStepInFlow();
        break;
    }
    case State::KEY_HANDLER_FLY_TO_BUTTON:
        if (m_keyHolderAnimator->IsIn("Idle") || HasPlayed(*m_keyHolderAnimator, "In"))
            ActiveNextStepInFlow();
        break;
    case State::KEY_HANDLER_OUT:
        if (m_keyHolderAnimator->IsIn("In") || HasPlayed(*m_keyHolderAnimator, "Out"))
            ActiveNextStepInFlow();
        break;
    case State::SLIDE_TO_NEW_STEP:
        // Timed rather than watched, so the flow continues even when StartSnapTo found nothing to
        // scroll to.
        if (m_timer >= SNAP_ANIMATION_DURATION)
            ActiveNextStepInFlow();
        break;
    case State::BAR_FILLS: RunBarFill(); break;
    case State::CHALLENGE_BUTTON_UNLOCKED:
        if (HasPlayed(*m_playButtonAnimator, "Unlock")) {
            Bind("PlayButton/TutorialHand")->setActive(true);
            // From here until the offer is taken, kept for later or turned down, the play button
            // opens the pre-game popup, and the info button and key holder do not respond.
            m_needToConsumeLevelOption = true;
            ActiveNextStepInFlow();
        }
        break;
    case State::FOG_CLEAR_COMING_SOON:
        if (HasPlayed(FogAnimator(11), "Transition")) {
            saved().didFogReveal = true;
            Profile::Save();
            // Poses the whole screen anew for a map with no steps left. The reveal has to be
            // stored first, or fogs 11 and 12 would be posed as closed again.
            RefreshVisual();
            ActiveNextStepInFlow();
        }
        break;
    default: break;
    }
}

void HolidayChallengeScreen::FinishStep(int finished)
{
    Run(StepAnimator(finished), "Transition");
    SoundEffectManager::Play(WithId("stepFinished{0}"));
    // Moves the step on while the finished house is still animating; the states after this one
    // depend on the new number.
    challenge().ProceedToNextStep();
    Animator& bubble = BubbleAnimator(std::min(finished, Manager::MAX_STEPS));
    // A bubble that has come in leaves with its clip. After a lost level it is still held at the
    // start of "In", as no state brought it in, so it is put at the end of "Out" at once.
    if (bubble.isDone())
        Run(bubble, "Out");
    else
        Pose(bubble, "Out", 1);
}

void HolidayChallengeScreen::ShowBarWithBubble(int step)
{
    Bind("TopBarPanel")->setActive(true);
    Run(*m_topBarAnimator, "In");
    Run(BubbleAnimator(std::min(step, Manager::MAX_STEPS)), "In");
    RefreshPresentRewards();
    Bind<Image>("TopBarPanel/ObjectiveIcon")->setPicture(HolidayChallengeIcons::CurrentStepIcon());
    // Draws the new step's present amount directly, as no BAR_FILLS follows in these flows.
    UpdateProgressFill(false);
}

// Starts from whatever the bar shows now, the last seen amount drawn by RefreshVisual. A target of
// 0 counts as full and avoids a division by zero.
void HolidayChallengeScreen::StartBarFill()
{
    m_startFillAmount = m_progressFill->fillAmount();
    m_currentCurrencyTarget = challenge().currentStepTarget();
    m_endFillAmount = m_currentCurrencyTarget > 0
        ? static_cast<float>(saved().currency.value()) / static_cast<float>(m_currentCurrencyTarget)
        : 1.f;
}

// The number follows the bar. From 4 to 12 of 20 the fill runs from 0.2 to 0.6; halfway it is 0.4,
// which gives 0.5 × 8 + 4 = 8 and the text "8/20". An amount above the target is shown as the
// target.
void HolidayChallengeScreen::RunBarFill()
{
    const float share = std::min(m_timer / BAR_FILLS_DURATION, 1.f);
    const float fill = std::lerp(m_startFillAmount, m_endFillAmount, share);
    m_progressFill->setFillAmount(fill);
    // When the bar has no distance to cover, dividing by the span would fail, so the final amount
    // is shown from the start.
    const float span = m_endFillAmount - m_startFillAmount;
    const int last = saved().lastCurrency;
    const float shown = span != 0
        ? (fill - m_startFillAmount) / span * float(saved().currency.value() - last) + float(last)
        : float(saved().currency.value());
    m_progressText->setText(
        fmt::format("{}/{}", std::min(RoundToInt(shown), m_currentCurrencyTarget), m_currentCurrencyTarget));
    if (share >= 1) {
        UpdateProgressFill(false);
        // Marks the gain as seen, so the next visit does not fill the bar for it again.
        saved().lastCurrency = saved().currency.value();
        Profile::Save();
        ActiveNextStepInFlow();
    }
}

void HolidayChallengeScreen::EndFlow()
{
    m_scrollView->setInteractable(true);
    BecomeIdle();
    // Both flags are cleared as they are read, so the closing sequence and the report on the saved
    // level happen once per flow that asked for them.
    if (std::exchange(m_shouldShowCompleteSequence, false)) {
        Bind("HolidayChallengeCompleteSequence")->setActive(true);
        SoundEffectManager::Play(WithId("eventComplete{0}"));
    }
    if (std::exchange(m_needToFinishSavedLevel, false))
        challenge().FinishedSaveChallengeLevel();
}

void HolidayChallengeScreen::MoveToDestination()
{
    if (m_destination == Destination::GAME) {
        // Set before the game screen opens, so that the mark already stands when it starts.
        challenge().setInChallengeLevel(true);
        PopupManager::instance().Close();
        ScreenManager::instance().Close();
        ScreenManager::instance().SetScreen("game", {}, true);
    } else if (m_destination == Destination::COMMUNITY_COLLECTION) {
        ScreenManager::instance().Close();
        ScreenManager::instance().SetScreen(std::string(CommunityCollectionScreen::NAME), {}, true);
    }
}

// Both tests are needed: isDone alone would also hold for a different clip that has ended.
bool HolidayChallengeScreen::HasPlayed(const Animator& animator, std::string_view state)
{
    return animator.IsIn(state) && animator.isDone();
}

void HolidayChallengeScreen::RefreshTimers()
{
    if (IsDone())
        m_timerText->setText(StringManager::GetString("holidayChallengeFinishedText"));
    if (!m_keyHolder->isActive())
        return;
    // A key whose time is out shows none while the screen is busy, and goes once it is idle.
    const bool isOut = challenge().timeRemainingSavedChallenge() <= TimeSpan::ZERO;
    Bind("HolidayChallengeEasterKeyHolder/TimerText")->setActive(!isOut);
    if (isOut && m_state == State::IDLE) {
        SoundEffectManager::Pause();
        ShowKeyHolder(false);
    }
}

// Taps

bool HolidayChallengeScreen::ownsButton(std::string_view name) const
{
    return name == "PlayButton" || name == "ExitButton" || name == "CloseButton" || name == "InfoButton";
}

void HolidayChallengeScreen::OnEventButtonClicked(const std::string& name)
{
    // A tap during a flow or a fade is dropped, not kept for later, so no handler below can start
    // a second flow over a running one.
    if (m_state != State::IDLE || BusyOverlay::instance().showing())
        return;
    if (name == "HolidayChallengeCompleteSequence") {
        Bind("HolidayChallengeCompleteSequence")->setActive(false);
    } else if (name == "RewardIcon") {
        Bind<Animator>("RewardIcon/Toast")->Play("HolidayToast");
    } else if (name.starts_with("Step")) {
        OnHouseButtonClicked(name);
    } else if (name == "CommunityCollectionMainScreenButton") {
        // Asked again at the tap, because the collection may have gone offline since RefreshVisual
        // showed the button.
        if (CanVisitCommunityCollection()) {
            // The collection's screen then leads back here, in this screen's music.
            *CommunityCollectionScreen::cameFromHomePanel = false;
            FadeOutTo(Destination::COMMUNITY_COLLECTION);
        }
    } else if (name == "InfoButton") {
        if (!m_needToConsumeLevelOption && !m_tutorial->isActive())
            m_tutorial->Animate();
    } else if (name == "PlayButton") {
        if (m_needToConsumeLevelOption) {
            Bind("PlayButton/TutorialHand")->setActive(false);
            PopupManager::instance().Show("holidayChallengePreGame",
                {this, [this](bool canceled, const Params&) { OnPreGamePopupClosed(canceled); }});
        } else if (!m_playButtonAnimator->IsIn("Out")) {
            Bind<Animator>("PlayButton/ToastContainer")->Play("HolidayToast");
        }
    } else if (name == "HolidayChallengeEasterKeyHolder") {
        if (!m_needToConsumeLevelOption) {
            SoundEffectManager::Stop();
            ShowKeyHolder(false);
            START_FLOW(FLOW_UNLOCK_BUTTON);
        }
    } else if (name == "ExitButton" || name == "CloseButton") {
        OnExitButtonClicked();
    }
}

void HolidayChallengeScreen::OnHouseButtonClicked(const std::string& stepName)
{
    // Only the current step's house answers: at step 4, "Step04" ends with "04" and shows its
    // toast, while the others do nothing.
    if (stepName.ends_with(TwoDigits(currentStep())))
        Bind<Animator>(stepName + "/Toast")->Play("HolidayToast");
}

// Leaving with an unlocked level waiting does not drop it. A saved level goes back to its holder,
// a new one takes the free place, and if that place is taken the player is asked first. After the
// resulting flow the screen is idle, and a second tap leads home.
void HolidayChallengeScreen::OnExitButtonClicked()
{
    if (!m_needToConsumeLevelOption)
        return FadeOutTo(Destination::HOME);
    Manager& manager = challenge();
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "button"}, {"uiLocation", object().name()},
            {"uiName", fmt::format("homeButtonPlayLaterTier{}", manager.pendingLevelStep())}}));
    Bind("PlayButton/TutorialHand")->setActive(false);
    if (manager.IsFromSavedChallenge()) {
        m_needToConsumeLevelOption = false;
        return m_keyHolder->isActive() ? START_FLOW(FLOW_CANCEL_AND_LOCK_BUTTON_AFTER_SAVED_OVERRIDE_SAVED)
                                       : START_FLOW(FLOW_CANCEL_AND_LOCK_BUTTON_AFTER_SAVED);
    }
    if (manager.IsSavedChallengeAvailable()) {
        PopupManager::instance().Show("holidayChallengeSkip",
            {this, [this](bool canceled, const Params& params) { OnSkipPopupClosed(canceled, params); }});
        return;
    }
    m_needToConsumeLevelOption = false;
    manager.SaveChallengeStep(false);
    StartSkipFlow(m_keyHolder->isActive());
}

void HolidayChallengeScreen::OnSkipPopupClosed(bool canceled, const Params& params)
{
    // Home with nothing saved or spent: the next visit offers the same level again.
    if (canceled && params.Get<bool>(HolidayChallengeSkipPopup::LEAVE_HOME)) {
        challenge().LeaveWaitingLevel();
        return FadeOutTo(Destination::HOME);
    }
    // The offer still stands, as m_needToConsumeLevelOption was not cleared, so the play button
    // can open the level as before.
    if (canceled)
        return;
    challenge().SaveChallengeStep(true);
    m_needToConsumeLevelOption = false;
    StartSkipFlow(true);
}

// Ends the step without playing its level. The record is saved as used and not won before the flow
// starts; if the flow is cut short before FINISH_STEP, that record leads ChooseFlow to a losing
// flow, which finishes the step.
void HolidayChallengeScreen::StartSkipFlow(bool overridesSaved)
{
    // The step is over: the skip popup, or this, has marked its level as used.
    saved().didConsumeLevelOption = true;
    saved().didWinChallengeLevel = false;
    Profile::Save();
    const bool isLast = saved().currentStepNum >= Manager::MAX_STEPS;
    // Read before FINISH_STEP moves the step on, and used by EndFlow after the map has cleared its
    // last fogs.
    m_shouldShowCompleteSequence = isLast;
    if (overridesSaved)
        return isLast ? START_FLOW(FLOW_SKIP_CHALLENGE_LEVEL_OVERRIDE_SAVED_LAST)
                      : START_FLOW(FLOW_SKIP_CHALLENGE_LEVEL_OVERRIDE_SAVED_NOT_LAST);
    return isLast ? START_FLOW(FLOW_SKIP_CHALLENGE_LEVEL_LAST) : START_FLOW(FLOW_SKIP_CHALLENGE_LEVEL_NOT_LAST);
}

// Accepting marks the level as used before the fade to the game, and ChooseFlow picks the result
// flow from that mark. Closing the popup keeps a new level for later but still uses up the step; a
// saved level only returns to its holder.
void HolidayChallengeScreen::OnPreGamePopupClosed(bool canceled)
{
    m_needToConsumeLevelOption = false;
    Manager& manager = challenge();
    if (!canceled) {
        if (manager.IsFromSavedChallenge())
            saved().didConsumeSavedLevelOption = true;
        else
            saved().didConsumeLevelOption = true;
        Profile::Save();
        return FadeOutTo(Destination::GAME);
    }
    if (manager.IsFromSavedChallenge())
        return START_FLOW(FLOW_CANCEL_AND_LOCK_BUTTON_AFTER_SAVED);
    manager.SaveChallengeStep(true);
    StartSkipFlow(m_keyHolder->isActive());
}

// The destination is set first because OnLeaving and MoveToDestination read it. FADING_OUT also
// blocks taps until the screen is gone. Home has its own way out, while the other two go through
// DONE once the fade is over.
void HolidayChallengeScreen::FadeOutTo(Destination destination)
{
    m_destination = destination;
    SetState(State::FADING_OUT);
    if (destination == Destination::HOME)
        LeaveHome();
    else
        FadeOutThen([this] { SetState(State::DONE); });
}

void HolidayChallengeScreen::OnLeaving()
{
    // Only the way home brings the usual music back.
    if (m_destination == Destination::HOME)
        MusicManager::CrossFade("loop", MUSIC_BACK_DURATION);
}

// Paying

void HolidayChallengeScreen::PayChallengeLevel()
{
    Manager& manager = challenge();
    // The step of the level being paid, which for a level kept from earlier can differ from the
    // current one.
    const int step = manager.pendingLevelStep();
    const int difficulty = saved().selectedChallengeDifficulty;
    const Json parameters = Json::Object({{"levelHardness", difficulty},
        {"challengeAction", fmt::format("tier{}", step)}, {"challengeName", challengeId()}});
    // Only the chest's picture is held to 1 to 3, so a difficulty of 5 shows "Chest03"; the
    // rewards are looked up with the number as it is.
    PlayReward(
        REWARD_OVERLAY_AFTER_LEVEL, fmt::format("Chest{:02}", std::clamp(difficulty, 1, 3)),
        manager.GetRewardsChallengeLevel(TwoDigits(step), difficulty),
        [parameters](
            const std::vector<Reward>& rewards) { challenge().ClaimChallengeLevelRewards(rewards, parameters); },
        [this] { ActiveNextStepInFlow(); });
}

// The top bar leaves as the overlay opens, and the flow waits in this state until the overlay's
// callback runs. The step has not moved on by then, so the reported target is that of the
// objective just paid.
void HolidayChallengeScreen::PayObjective()
{
    const Json parameters = Json::Object(
        {{"challengeAction", fmt::format("tier{}", saved().currentStepNum)}, {"challengeName", challengeId()}});
    Run(*m_topBarAnimator, "Out");
    m_objectiveOverlay->Animate(challengeId(),
        {this,
            [this] {
                challenge().ReportLevelTierEvent(challenge().currentStepTarget());
                ActiveNextStepInFlow();
            }},
        parameters);
}

// Drawing

void HolidayChallengeScreen::StartSnapTo(const std::string& objectName, bool atOnce)
{
    // An object that is not found leaves the scroll position as it is.
    if (const Ref<RectTransform> target = Find<RectTransform>(objectName))
        m_scrollView->CenterOn(*target, atOnce ? 0 : SNAP_ANIMATION_DURATION);
}

// On entering, the last seen amount is drawn, otherwise the present one. A finished challenge has
// no target to measure against, and a target of 0 is drawn as a full bar.
void HolidayChallengeScreen::UpdateProgressFill(bool isFirstEnter)
{
    if (IsDone())
        return;
    const int value = isFirstEnter ? saved().lastCurrency : saved().currency.value();
    const int target = challenge().currentStepTarget();
    m_progressText->setText(fmt::format("{}/{}", std::min(value, target), target));
    m_progressFill->setFillAmount(target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1.f);
}

void HolidayChallengeScreen::RefreshPresentRewards()
{
    RewardElement::FillAll(*Bind("RewardIcon"), "RewardElement{0}", REWARDS_AMOUNT,
        challenge().GetRewardsForStep(TwoDigits(saved().currentStepNum)));
}

void HolidayChallengeScreen::ShowKeyHolder(bool show)
{
    m_keyHolder->setActive(show);
    // The icon is that of the kept level's step, not of the current one, and is set anew each time
    // as the kept level may have been replaced.
    if (show)
        Bind<Image>("HolidayChallengeEasterKeyHolder/ObjectiveIcon")
            ->setPicture(HolidayChallengeIcons::StepIcon(saved().savedChallengeStepNum));
}

// Holds one frame of a clip, 0 for its start and 1 for its end, by stopping the animator there.
void HolidayChallengeScreen::Pose(Animator& animator, std::string_view state, float normalizedTime)
{
    animator.setKeepsState(true);
    animator.setSpeed(0);
    animator.Play(state, normalizedTime);
}

void HolidayChallengeScreen::Run(Animator& animator, std::string_view state)
{
    animator.setKeepsState(true);
    // Pose leaves the speed at 0; without this the clip would not advance, HasPlayed would stay
    // false and the flow would hang.
    animator.setSpeed(1);
    animator.Play(state);
}

// The step is held to 1 to 10, so step 11, after the last house, gives house 10 instead of a name
// that the map lacks.
Animator& HolidayChallengeScreen::StepAnimator(int step) const
{
    return *Bind<Animator>(fmt::format("Step{:02}/AnimationContainer", std::clamp(step, 1, Manager::MAX_STEPS)));
}

Animator& HolidayChallengeScreen::BubbleAnimator(int step) const
{
    return *Bind<Animator>(
        fmt::format("Step{:02}/HolidayChallengeWorldObjective", std::clamp(step, 1, Manager::MAX_STEPS)));
}

// Fogs run from 0 to 12, a wider range than the houses, as they also cover the map before the
// first step and beyond the tenth.
Animator& HolidayChallengeScreen::FogAnimator(int fog) const
{
    return *Bind<Animator>(fmt::format("Fog{:02}/AnimationContainer", std::clamp(fog, 0, LAST_FOG)));
}

int HolidayChallengeScreen::currentStep() const
{
    return saved().currentStepNum;
}

} // namespace rummage
