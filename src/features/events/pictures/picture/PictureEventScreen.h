// The picture's own screen, "pictureEventScreen". Every step that the balances pay for is bought as it opens, each
// with its gift and its build; the bar then fills toward the next progress tier, one tier after another. The rewards
// tracker lists a card for each tier and the final chest, whose claims are the screen's other half.
#pragma once

#include "economy/overlays/RewardReceiveFeedback.h"
#include "engine/values/DateTime.h"
#include "features/events/common/EventScreen.h"
#include "features/events/pictures/RevealShare.h"
#include "social/avatars/AvatarFrameRewardOverlay.h"

#include <array>
#include <string>
#include <vector>

namespace rummage {

class Animator;
class Graphic;
class SoundEffect;
class PictureEventCompletedOverlay;
class ScrollView;
class Text;
class TutorialOverlay;
class Tweener;

class PictureEventScreen : public EventScreen {
public:
    static constexpr int MAX_STEPS = 22;
    static constexpr int MAX_PROGRESS_REWARDS = 3;
    static constexpr float IN_DELAY_BETWEEN_BUTTONS = 0.25f;
    static constexpr float BAR_FILLS_DURATION = 0.5f;
    /// The fill that stands for a full ordinary tier, and for the last or the frame's.
    static constexpr float GOAL_1_MAX_FILL = 0.61f;
    static constexpr float LAST_GOAL_MAX_FILL = 0.914f;
    static constexpr float SCROLL_TO_TOP_DURATION = 2;
    static constexpr float DELAY_BEFORE_SCROLL_TO_TOP_DURATION = 0.5f;
    static constexpr float SHARE_IMAGE_START_DURATION = RevealShare::START_DURATION;
    static constexpr float SHARE_IMAGE_BEFORE_OVELAY_DURATION = RevealShare::BEFORE_OVERLAY_DURATION;
    static constexpr float SHARE_IMAGE_DURATION = RevealShare::DURATION;
    static constexpr std::string_view CHEST_REWARD_OVERLAY_PREFAB_PATH = "RewardOverlayPictureEventChest";
    static constexpr std::string_view PRESENT_REWARD_OVERLAY_PREFAB_PATH = "RewardOverlayPictureEvent";

    enum class State {
        INITIAL,
        FADING_IN,
        INTRO_ANIMATION,
        IDLE,
        TRANSITION_IDLE_TO_REWARDS,
        REWARDS_IDLE,
        TRANSITION_REWARDS_TO_IDLE,
        BUILD_PRESENT_ANIMATION,
        SHOW_PRESENT_OVERLAY,
        BUTTONS_OUT_ANIMATION,
        BUILD_ANIMATION,
        BUTTONS_IN_ANIMATION,
        DELAY_BEFORE_SCROLL_TO_TOP,
        FTUE_SCROLL_TO_TOP,
        BAR_FILLS,
        REACH_GOAL_PROGRESS_BAR,
        SHARE_IMAGE_START,
        SHARE_IMAGE,
        FADING_OUT,
        DONE,
    };

    State state() const { return m_state; }
    /// The tracker has slid away.
    void OnTransitionRewardsToIdleEnded();

private:
    void OnInit() override;
    void RefreshVisual() override;
    void OnArrived() override;
    void OnLeaving() override;
    bool ownsButton(std::string_view name) const override;
    void OnEventButtonClicked(const std::string& name) override;
    bool& showedTutorial() override { return m_sharedTutorialShown; }
    void Update() override;

    void SetState(State state);
    void StepState();
    /// The first rewards of the picture, or a seasonal frame among them, have not been shown to the player yet.
    bool hasRewardsToTeach() const;
    /// After the first build: the view scrolls up to the rewards, which the save then counts as shown.
    void RunScrollToTop();
    bool acceptsClicks() const;
    /// The picture that the screen opened on has ended, or another has taken its place in the same look at the
    /// schedule: what is claimed or built here would reach an entry that is not its own.
    bool hasEventEnded() const;
    /// Leaves for the pre-game popup of the next level.
    void OnPlayButtonClicked();

    // Building
    void CheckAndDecideToActiveBuildAction(State stateToContinue);
    void TryToStartBuildAnimation(int stepNum);
    void StartBuildAnimation(int stepNum);
    void EndBuildAnimation();
    void RefreshStepsVisual(bool isFirstEnter, bool didBuildAnimation);
    void RefreshActionsVisual();
    void UpdateActionButton(Object& actionContainer, int stepNum, bool isTutorial);
    void AnimateOutActionsVisual();
    void OnActionButtonClicked(int stepNum, Object& actionContainer);
    void ShowPresentOverlay();
    void OnPresentRewardOverlayEnded();
    /// The bar's state after the intro or a build.
    State afterBuilding() const;
    Object* StepObject(int stepNum, std::string_view suffix = {}) const;
    void HideActionsForAMoment();
    void ShowActionsAgain();

    // The progress bar
    void InitProgressFill();
    void UpdateProgressBarGoals(bool isNextGoals, bool isSpecialFrameReward);
    float maxFill() const;
    void StartBarFill();
    void StepBarFill();
    void StartReachGoal();
    void ResolveReachGoalProgressBar();
    void SetProgressText(int amount, int goal);

    // The rewards tracker, the claims and the overlays: the screen's other half
    void InitProgressRewards();
    void UpdateProgressRewardsButtons();
    void OnClaimButtonClicked(int rewardNum, Object& card);
    void OnProgressRewardOverlayEnded();
    void OnProgressRewardFeedbackEnded();
    void TryShowCompleteOverlay();
    void OnCompletedOverlayEnded();
    void TryShowCompleteTooltip();
    void ShowTutorialOverlay(bool isInTutorial);
    void ShowTutorialOverlayDelayed();
    void ContinueTutorial();
    Json RewardParameters(std::string_view action, int actionNum) const;
    Object* Card(int number) const;
    /// The picture's own avatar frame, alone, on its card and on the bar.
    static void ShowAvatarFrame(Object& container);

    // Sharing
    void OnClickedShareButton();
    void ShareImage();

    State m_state = State::INITIAL;
    DateTime m_eventStart;
    float m_timer = 0;

    float m_startFillAmount = 0;
    float m_endFillAmount = 0;
    int m_startProgressTextAmount = 0;
    int m_endProgressTextAmount = 0;

    float m_inAnimationDuration = 0;
    float m_outAnimationDuration = 0;
    float m_currentIntroDuration = 0;
    int m_buttonsCounterAnimation = 0;
    std::array<int, MAX_STEPS> m_stepsTooltipRetainCounter{};
    std::vector<Ref<Object>> m_actionButtonShouldShowAfterAction;

    int m_currenctStepNum = -1;
    Ref<Animator> m_currentStepAnimator;
    Ref<Animator> m_currentActionAnimator;
    std::string m_currentStepSoundName;

    bool m_needToShowTutorialOverlay = false;
    bool m_didPressOnPlay = false;
    bool m_wasOnTutorialStep = false;
    bool m_didInitProgressRewards = false;
    /// Its first visit is taught by its own states, not by the shared overlay.
    bool m_sharedTutorialShown = true;

    Ref<Object> m_picture;
    Ref<Animator> m_mainAnimator;
    Ref<Animator> m_rewardsTrackerAnimator;
    Ref<Animator> m_progressAnimator;
    Ref<Graphic> m_progressFill;
    Ref<Text> m_progressText;
    Ref<ScrollView> m_scrollView;
    Ref<TutorialOverlay> m_tutorialOverlayBasic;
    Ref<TutorialOverlay> m_tutorialOverlayA;
    Ref<TutorialOverlay> m_tutorialOverlayB;
    Ref<PictureEventCompletedOverlay> m_completedOverlay;
    Ref<RewardReceiveFeedback> m_rewardFeedback;
    Ref<AvatarFrameRewardOverlay> m_avatarFrameRewardOverlay;
    Ref<SoundEffect> m_stepsDoneSound;
    RevealShare::BusyWait m_shareBusy;
};

} // namespace rummage
