// The screen "coloringPageScreen": the running page to paint, the palette of the colours unlocked, the buckets held,
// the colours counted, the time left, the bar of the tier in progress and the drawer of all ten tiers. A new colour
// comes from the roulette, the first one free; each colour bought fills the bar, and every full tier is paid here, the
// tenth with its overlay. It clears the painting after asking, shares a picture of the page, and leaves by itself once
// the page is over.
#pragma once

#include "engine/values/DateTime.h"
#include "features/events/common/EventScreen.h"
#include "features/events/pictures/RevealShare.h"
#include "features/events/pictures/coloring/ColoringEventProperties.h"

#include <functional>
#include <string_view>
#include <vector>

namespace rummage {

class ColoringManager;
class ColoringPageChallengeProgress;
class ColoringPageChooseColorOverlay;
class ColoringPageColorElement;
class ColoringPageRewardTracker;
class RewardReceiveFeedback;
class ScrollView;
class Text;

class ColoringPageEventScreen : public EventScreen {
public:
    using ColorsDetails = ColoringEventProperties::ColorsDetails;

    enum class State {
        INITIAL = 0,
        FADING_IN = 1,
        TUTORIAL = 2,
        IDLE = 3,
        FADING_OUT = 4,
        DONE = 5,
        SHOW_REWARD = 6,
        SHARE_IMAGE = 7,
        SHARE_IMAGE_START = 8,
    };

    static constexpr std::string_view NAME = "coloringPageScreen";
    static constexpr std::string_view CLEAR_POPUP = "coloringPageClearPopup";
    static constexpr std::string_view REWARD_OVERLAY = "RewardOverlayColoringPage";
    static constexpr std::string_view ROULETTE = "ColoringPageChooseColorOverlay";
    static constexpr std::string_view TRANSACTION_NAME = "ColoringPageEvent";

    State state() const { return m_state; }
    /// Only while idle, with nothing over the screen.
    bool IsInputEnabled() const override;

private:
    void OnInit() override;
    void RefreshVisual() override;
    void OnArrived() override;
    void OnLeaving() override;
    void OnEventButtonClicked(const std::string& name) override;
    bool ownsButton(std::string_view name) const override;
    bool IsLeaving(const std::string& name) override;
    bool& showedTutorial() override;
    void Update() override;

    void SetState(State state);
    void RunState();
    void UpdateTexts();
    void UpdateTimerText();
    void UpdateNewColorButtons();
    void UpdateTutorialHandVisibility();

    // The palette
    void InitPalette();
    void UpdateAvailableColorsForUser();
    void AddNewColorForUser(const ColorsDetails& color);
    void OnColorSelected(ColoringPageColorElement& swatch);
    void ScrollPaletteTo(int slot);

    // Buttons
    void OnInfoButtonClicked();
    void OnResetButtonClicked();
    void OnNewColorButtonClicked();
    void OnDisabledButtonClicked();
    void OnClickedShareButton();
    void InstantiateChooseColorOverlay();
    void OnClosedColorSelectionOverlay(const ColorsDetails& color);

    // Tiers and sharing
    void ProgressBarFull(std::function<void()> done);
    void ShowFinalReward();
    void ShareImage();
    void ShowPanels(bool shown);

    State m_state = State::INITIAL;
    float m_timer = 0;
    bool m_showedFinishedTooltip = false;
    /// The event's manager and its page are there.
    bool m_live = false;
    bool m_noEventTutorialShown = true;
    std::vector<Reward> m_finalRewards;
    /// When the page on the screen began.
    DateTime m_pageStart;
    RevealShare::BusyWait m_shareBusy;

    Ref<Object> m_freeButton;
    Ref<Object> m_newColorButton;
    Ref<Object> m_disabledColorButton;
    Ref<Object> m_tutorialHand;
    Ref<ScrollView> m_colorsScrollRect;
    Ref<Object> m_topPanel;
    Ref<Object> m_bottomPanel;
    Ref<Object> m_watermark;
    Ref<Object> m_topUIContainer;
    Ref<Text> m_timerText;
    Ref<Text> m_currencyText;
    Ref<Text> m_unlockedColorsText;
    Ref<ColoringManager> m_coloringManager;
    std::vector<Ref<ColoringPageColorElement>> m_colorElements;
    Ref<ColoringPageRewardTracker> m_rewardTracker;
    Ref<ColoringPageChallengeProgress> m_coloringPageChallengeProgress;
    Ref<Object> m_chooseColorOverlayContainer;
    Ref<ColoringPageChooseColorOverlay> m_chooseColorOverlay;
    Ref<RewardReceiveFeedback> m_rewardReceiveFeedback;
    Ref<Object> m_collectMoreTooltip;
    Ref<Object> m_finishedTooltip;
};

} // namespace rummage
