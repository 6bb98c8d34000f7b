// The holiday challenge's screen: a map of the ten steps, each a house under fog, with the step's bar and prize, the
// challenge's timer, the play button and the key of a level kept for later. On each visit it picks one scripted flow,
// a fixed list of states, that brings the picture up to date from the saved state (reveal a step, fill the bar, pay
// the step's prize, unlock the level, pay a won level, finish the step and slide to the next), and then waits.
#pragma once

#include "features/events/common/EventScreen.h"

#include <span>
#include <string>

namespace rummage {

class Animator;
class Graphic;
class HolidayChallengeTutorialOverlay;
class RewardOverlayHolidayChallengeObjective;
class ScrollView;
class Text;

class HolidayChallengeScreen : public EventScreen {
public:
    enum class State {
        INITIAL,
        FADING_IN,
        DELAY_1_SEC,
        DELAY_HALF_SEC,
        FOG_CLEAR,
        OBJECTIVE_BUBBLE_IN,
        SHOW_AFTER_CHALLENGE_REWARD_OVERLAY,
        CHALLENGE_BUTTON_LOCKED,
        FINISH_STEP,
        KEY_HANDLER_FLY_TO_BUTTON,
        KEY_HANDLER_OUT,
        SLIDE_TO_NEW_STEP,
        OBJECTIVE_BUBBLE_IN_WITH_BAR,
        BAR_FILLS,
        SHOW_REWARD_OVERLAY_WITH_KEY,
        CHALLENGE_BUTTON_UNLOCKED,
        IDLE,
        FOG_CLEAR_COMING_SOON,
        FADING_OUT,
        DONE,
    };
    using Flow = std::span<const State>;

    static constexpr float BAR_FILLS_DURATION = 0.5f;
    static constexpr float SNAP_ANIMATION_DURATION = 3;
    static constexpr int REWARDS_AMOUNT = 2;
    static constexpr std::string_view REWARD_OVERLAY_AFTER_LEVEL = "RewardOverlayHolidayChallengeAfterLevel";

    State state() const { return m_state; }

private:
    enum class Destination { HOME, GAME, COMMUNITY_COLLECTION };

    void OnInit() override;
    void OnHide() override;
    void Update() override;
    void RefreshVisual() override;
    void OnArrived() override;
    void OnLeaving() override;
    bool ownsButton(std::string_view name) const override;
    void OnEventButtonClicked(const std::string& name) override;
    bool& showedTutorial() override;
    bool hasEnded() const override;

    void ChooseFlow();
    void StartFlow(std::string_view name, Flow flow);
    void ActiveNextStepInFlow();
    void SetState(State state);
    void UpdateState();
    /// The finished step's house turns, its bubble leaves, and the save moves to the next step.
    void FinishStep(int finished);
    /// The top bar comes in with the step's bubble, prizes and icon.
    void ShowBarWithBubble(int step);
    /// The bar fills from where it stands to the saved currency, and the count follows it.
    void StartBarFill();
    void RunBarFill();
    /// The flow is over: the map takes taps again, and what waited for the end of the flow follows.
    void EndFlow();
    /// After the fade out: the level, or the community collection's screen.
    void MoveToDestination();
    /// The animator's state `state` has played to its end.
    static bool HasPlayed(const Animator& animator, std::string_view state);

    void OnExitButtonClicked();
    void OnHouseButtonClicked(const std::string& stepName);
    void OnPreGamePopupClosed(bool canceled);
    void OnSkipPopupClosed(bool canceled, const Params& params);
    /// The flow of putting the current step's level aside, from the skip popup or the exit button.
    void StartSkipFlow(bool overridesSaved);
    void FadeOutTo(Destination destination);

    void PayChallengeLevel();
    void PayObjective();
    void StartSnapTo(const std::string& objectName, bool atOnce);
    void UpdateProgressFill(bool isFirstEnter);
    void RefreshPresentRewards();
    void RefreshTimers();
    void ShowKeyHolder(bool show);
    /// Poses an animator's state at a normalised time and holds it there.
    static void Pose(Animator& animator, std::string_view state, float normalizedTime);
    static void Run(Animator& animator, std::string_view state);

    Animator& StepAnimator(int step) const;
    Animator& BubbleAnimator(int step) const;
    Animator& FogAnimator(int fog) const;
    int currentStep() const;

    State m_state = State::INITIAL;
    float m_timer = 0;
    Flow m_currentFlow;
    size_t m_currentStepInFlow = 0;
    float m_startFillAmount = 0;
    float m_endFillAmount = 0;
    int m_currentCurrencyTarget = 0;
    /// The play button is unlocked, and its level waits to be played or put aside.
    bool m_needToConsumeLevelOption = false;
    bool m_needToFinishSavedLevel = false;
    bool m_shouldShowCompleteSequence = false;
    Destination m_destination = Destination::HOME;

    Ref<Object> m_map;
    Ref<ScrollView> m_scrollView;
    Ref<Object> m_keyHolder;
    Ref<Animator> m_keyHolderAnimator;
    Ref<Object> m_playButton;
    Ref<Animator> m_playButtonAnimator;
    Ref<Animator> m_topBarAnimator;
    Ref<Graphic> m_progressFill;
    Ref<Text> m_progressText;
    Ref<Text> m_timerText;
    Ref<RewardOverlayHolidayChallengeObjective> m_objectiveOverlay;
    Ref<HolidayChallengeTutorialOverlay> m_tutorial;
};

} // namespace rummage
