// The screen "juiceBarScreen": the three open orders, the player's fruits in their jars, the event's coins on a bar
// with a present at each tier, and the blender. Choosing a filled order blends it: the order is paid as the blender
// mixes, coins fly to the bar, the bar fills, and each tier reached opens its present. It also walks the player
// through the first event, and leaves by itself once the event is finished or over.
#pragma once

#include "engine/values/DateTime.h"
#include "features/events/common/EventScreen.h"
#include "profile/events/ProfileJuiceBar.h"

#include <array>
#include <optional>

namespace rummage {

class Animator;
class Graphic;
class JuiceBarFlyingCoinsOverlay;
class JuiceBarObjectiveCounterElement;
class JuiceBarObjectivesWalletElement;
class JuiceBarOrderElement;
class JuiceBarProgressBarFeedback;
class Text;
class TooltipRewards;
class TutorialOverlay;

class JuiceBarScreen : public EventScreen {
public:
    static constexpr int PRESENTS_AMOUNT = 5;
    static constexpr int BLENDER_MAX_ITEMS_COUNT = 6;
    static constexpr int BLENDER_MAX_ICONS_COUNT = 10;
    static constexpr std::string_view REWARD_OVERLAY = "RewardOverlayJuiceBar";
    /// Seconds that the bar takes to fill its whole length.
    static constexpr float FILL_PROGRESS_SPEED = 10;

    enum class State {
        INITIAL,
        FADING_IN,
        INTRO_ANIMATION,
        IDLE,
        COINS_FLY_DELAY,
        BAR_FILLS,
        SCREEN_TRANSITION_IN,
        SCREEN_TRANSITION_OUT,
        SCREEN_BLENDING_IN,
        SCREEN_BLENDING_IDLE,
        SCREEN_BLENDING_MIX,
        SHOW_REWARD_OVERLAY,
        SHOW_TUTORIAL_A_OVERLAY,
        FADING_OUT,
        DONE,
    };

    State state() const { return m_state; }
    bool IsInputEnabled() const override;

private:
    /// The order being blended, and the server time at which the player chose it.
    struct CurrentOrder {
        int slot = 0;
        DateTime completeTime;
        DateTime speedBonusEndTime;
    };

    void OnInit() override;
    void RefreshVisual() override;
    void OnLanguageChanged(const std::string& languageID) override;
    void OnArrived() override;
    void OnLeaving() override;
    void OnEventButtonClicked(const std::string& name) override;
    bool& showedTutorial() override { return m_firstVisitOverlayShown; }
    void Update() override;

    void SetState(State state);
    void EnterIdle();
    void RunStateFrame();
    void OnCardChosen(int slot);
    void RefillSlots();
    void Refresh();
    void UpdateAfterBlending();
    void OnClipEvent(const std::string& name);
    void OnCoinsArrived();
    void OnTouch();

    // The bar
    float VisualFill(float progress) const;
    void UpdateFill();
    void PrepareTooltip();
    void ShowTooltipText();
    void StartBarFill();
    void RunBarFill();
    void RefreshPresents();
    void ShowReward();

    void RefreshBlender();
    void AdvanceTutorial(JuiceBarTutorialState from);
    void RefreshTutorialCard();
    void ShowTutorialB();

    State m_state = State::INITIAL;
    float m_timer = 0;
    std::array<float, static_cast<size_t>(State::DONE) + 1> m_stateDuration{};
    float m_flyCoinsTriggerTime = 0;
    float m_startFillAmount = 0;
    float m_endFillAmount = 0;
    float m_tooltipValue = 0;
    float m_tooltipValueInitial = 0;
    int m_tooltipNeed = 0;
    bool m_needUpdateUIAfterBlending = false;
    /// The juice bar's tutorial runs by its own steps, so the first visit has no overlay of its own.
    bool m_firstVisitOverlayShown = true;
    std::optional<CurrentOrder> m_currentOrder;

    Ref<Animator> m_animator;
    Ref<Graphic> m_progressFill;
    Ref<Object> m_tooltip;
    Ref<Text> m_tooltipText;
    Ref<Object> m_currencyIcon;
    std::array<Ref<JuiceBarOrderElement>, 3> m_orderUIs;
    std::array<Ref<JuiceBarObjectivesWalletElement>, 3> m_walletUIs;
    std::array<Ref<JuiceBarObjectiveCounterElement>, 3> m_walletCountersUIs;
    std::array<Ref<Object>, PRESENTS_AMOUNT> m_presents;
    Ref<JuiceBarFlyingCoinsOverlay> m_flyingCoins;
    Ref<JuiceBarProgressBarFeedback> m_barFeedback;
    Ref<TutorialOverlay> m_tutorialA;
    Ref<TutorialOverlay> m_tutorialB;
};

} // namespace rummage
