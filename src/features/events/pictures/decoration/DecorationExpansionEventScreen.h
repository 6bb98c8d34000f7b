// The screen "decorationExpansionEventScreen": the running scene's ten steps, an action button on each, the buckets
// held, the time left, the bar towards the next reward tier and the drawer of all tiers. A step's button opens the
// colour panel, where colours are previewed, applied again for nothing, or bought; a purchase plays the step's build,
// sends sparkles to the bar, fills it and pays each tier reached, one after another, also those left pending by an
// earlier visit. It shares a picture of the scene, and leaves by itself once the event is over.
#pragma once

#include "engine/values/DateTime.h"
#include "features/events/common/EventScreen.h"
#include "features/events/pictures/RevealShare.h"

#include <array>
#include <utility>
#include <vector>

namespace rummage {

class Animator;
class DecorationExpansionEventColorSelectionButton;
class DecorationExpansionEventColorSelectionElement;
class DecorationExpansionEventProgressElement;
class DecorationExpansionEventRewardsTrackerElement;
class Text;

class DecorationExpansionEventScreen : public EventScreen {
public:
    enum class State {
        INITIAL = 0,
        FADING_IN = 1,
        INTRO_ANIMATION = 2,
        IDLE = 3,
        BUTTONS_OUT_ANIMATION = 4,
        BUILD_ANIMATION = 5,
        CHOOSE_ANIMATION = 6,
        COLOR_SELECTION_IN = 7,
        IDLE_CHOOSE_SELECTION = 8,
        COLOR_SELECTION_OUT = 9,
        COLOR_SELECTION_OUT_BEFORE_BUILD = 10,
        PARTICLES_FLY_TO_BAR = 11,
        BAR_FILLS = 12,
        SHOW_REWARD_OVERLAY = 13,
        SHOW_REWARD_SWAP = 14,
        BUTTONS_IN_ANIMATION = 15,
        SHARE_IMAGE_START = 16,
        SHARE_IMAGE = 17,
        FADING_OUT = 18,
        DONE = 19,
    };

    static constexpr std::string_view NAME = "decorationExpansionEventScreen";
    static constexpr std::string_view REWARD_OVERLAY = "RewardOverlayDecorationEvent";

    // Seconds
    static constexpr float IN_DELAY_BETWEEN_BUTTONS = 0.04f;
    static constexpr float PARTICLES_FLY_STANDING_DURATION = 0.416666f;
    static constexpr float CHOOSE_COLOR_ANIMATION_DURATION = 0.17f;
    static constexpr float PARTICLE_TIME_OFFSET = 1.25f;
    static constexpr float SHOW_REWARD_SWAP_DURATION = 1;

    State state() const { return m_state; }
    /// Only in IDLE and IDLE_CHOOSE_SELECTION, with nothing over the screen.
    bool IsInputEnabled() const override;

private:
    /// An action container's animation and the object that it swaps during the intro.
    using IntroEntry = std::pair<Ref<Animator>, Ref<Object>>;

    void OnInit() override;
    void RefreshVisual() override;
    void OnArrived() override;
    void OnLeaving() override;
    void OnEventButtonClicked(const std::string& name) override;
    bool& showedTutorial() override;
    void Update() override;

    void SetState(State state);
    void EnterState();
    void RunState();
    void RunIntroSwap();
    void EnterIdle();
    void UpdateTimerText();
    void UpdateWalletCurreny();

    // The steps and their buttons
    Object& Step(int stepNum) const;
    Object& StepAction(int stepNum) const;
    Object& CurrentStep() const { return Step(m_currentStepNum); }
    void RefreshStepsVisual(bool isFirstEnter);
    void RefreshActionsVisual(bool isFirstEnter);
    void UpdateActionButton(Object& actionContainer, int stepNum, bool isFirstEnter);
    void PlayAfterDelay(Animator& animator, std::string_view state, float delay);
    void AnimateOutActionsVisual();
    void ChangeStepsVisibility(bool visible);
    void EndBuildAnimation();

    // Tiers and sharing
    void ClaimReward();
    void OnRewardOverlayEnded() { SetState(State::BUTTONS_IN_ANIMATION); }
    void OnClickedShareButton();
    void ShareImage();
    void ReportButton(std::string_view uiName) const;

    // The colour panel
    void OnActionButtonClicked(int stepNum, Object& actionContainer);
    void OpenColorSelection();
    void UpdateColorSelectionContainer();
    void OnColorButtonClicked(int colorChoice, bool immediately);
    void PrepareColorChoiseAnimation(int oldColor);
    void RunChooseAnimation();
    void ApplySpecialColorEffect();
    void ShowColorTooltip();
    void OnCancelButtonClicked();
    void OnSelectButtonClicked();
    void OnDisabledButtonClicked();
    void StartBuildAnimation();
    void PlayTooltip(Object& tooltip);
    void HideTooltip(Object& tooltip);
    void HideTooltipDelayed(Object& tooltip);
    DecorationExpansionEventColorSelectionButton& ColorButton(int choice) const;
    int stepsDone() const;
    int stepsSet() const;

    State m_state = State::INITIAL;
    float m_timer = 0;
    float m_startProgressAmount = 0;
    float m_endProgressAmount = 0;
    float m_currentIntroDuration = 0;
    int m_buttonsCounterAnimation = 0;
    float m_inAnimationDuration = 0;
    float m_transitionAnimationDuration = 0;
    float m_particlesFlyDuration = 0;
    bool m_didShowFinishedTooltip = false;
    bool m_pressedShareWhileInColorSelection = false;
    /// The event's manager and its scene are there.
    bool m_live = false;
    bool m_noEventTutorialShown = true;
    int m_currentStepNum = 0;
    int m_currentChoice = 0;
    int m_previousAppliedChoice = 0;
    /// When the event on the screen began.
    DateTime m_eventStart;
    Vec3 m_startParticalesPostion{0};
    std::vector<IntroEntry> m_actionAvailableDictionary;
    std::vector<IntroEntry> m_actionUnavailableDictionary;
    std::pair<Ref<Object>, Ref<Object>> m_switchChoosedColors;

    Ref<Object> m_scene;
    Ref<Animator> m_sceneAnimator;
    Ref<Animator> m_currentStepAnimator;
    Ref<Object> m_currentActionContainer;
    Ref<Object> m_colorSelectionContainer;
    Ref<Animator> m_colorSelectionAnimator;
    Ref<DecorationExpansionEventColorSelectionElement> m_colorSelection;
    Ref<DecorationExpansionEventColorSelectionButton> m_lastColorSelectionButton;
    Ref<Object> m_selectButton;
    Ref<Object> m_disabledButton;
    Ref<Object> m_backgroundButton;
    Ref<Object> m_tooltipChoose;
    Ref<Object> m_tooltipCollect;
    Ref<Object> m_tooltipUnlock;
    Ref<Object> m_tooltipUnlockSpecial;
    Ref<DecorationExpansionEventProgressElement> m_progress;
    Ref<DecorationExpansionEventRewardsTrackerElement> m_rewardTracker;
    Ref<Object> m_particles;
    Ref<Object> m_particlesLeft;
    Ref<Object> m_particlesRight;
    Ref<Object> m_particlesEnd;
    Ref<Object> m_finishedTooltip;
    Ref<Object> m_tutorialHand;
    Ref<Text> m_timerText;
    Ref<Text> m_walletText;
    Ref<Object> m_watermark;
    std::array<Ref<Object>, 3> m_topContainer;
    RevealShare::BusyWait m_shareBusy;
};

} // namespace rummage
