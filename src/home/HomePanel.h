// The home tab: the play button, the level counter and the features' buttons. Each visit fades in, plays the queued
// reward feedback and the intro, and then runs the automatic popup chain while idle. Features join through HomeHooks.h.
//
// The tabs cannot be swiped during the intro, the feedback or an overlay; nobody locks or unlocks them by hand.
#pragma once

#include "app/windows/Panel.h"
#include "app/windows/Params.h"
#include "economy/overlays/RewardOverlay.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "home/AnimationItem.h"
#include "home/buttons/HomeButtonList.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class AvatarFrameRewardOverlay;
class BadgeController;
class HomePanelWidget;
class MainScreen;
class MainScreenSeasonalEventHandler;
class PlayButtonElement;

/// There is an instance from the first showing of the main screen on.
class HomePanel : public Panel, public Singleton<HomePanel> {
public:
    enum class State { INITIAL, FADING_IN, INTRO_ANIMATION, FEEDBACK_ANIMATION, IDLE, FADING_OUT, DONE };
    enum class ErrorPromptType { OFFLINE, VIDEO_NOT_AVAILABLE, VIDEO_COOLDOWN, LOCKED };

    /// Takes the player to the teams tab.
    static inline Event<> OnJoinTeamPressed;
    /// With the reward's name; see OnClaimRewardsEnded.
    static inline Event<const std::string&> OnCollectReward;

    void Init() override;
    /// Takes the flags "backFromLevel", "levelCompleted", "isMiniGame" and "ShowPreGamePopup", the texts "show" and
    /// "tap", and whatever amounts and requests the features read through `collected` and `requests`.
    void Show(const Params& params) override;
    void Hide() override;
    void Refresh() override;
    bool animating() const override { return m_state != State::IDLE; }
    bool IsInputEnabled() const override;
    /// A locked or offline button still answers with its prompt, and the play button may cut the intro short.
    bool TakesTap(const std::string& button) const override;

    State state() const { return m_state; }
    MainScreen& mainScreen() const { return *m_mainScreen; }
    PlayButtonElement& playButton() const { return *m_playButtonElement; }

    // What this visit began with

    /// What the level just played has earned, by show parameter, such as "stars"; 0 once the buttons have counted up.
    int collected(std::string_view key) const { return m_collected.Get<int>(key); }
    /// False once the buttons have counted up.
    bool regularLevelCompleted() const;
    /// The show parameters again, untouched by the count-up. Whoever acts on one overwrites it.
    Params& requests() { return m_requests; }
    /// Reads a flag of `requests` and lowers it.
    bool TakeRequest(const std::string& key);

    // Buttons

    /// The button in that slot of HomeHooks::buttons; null while the slot is empty.
    template <class T = HomePanelButtonBase>
    T* GetButton(std::string_view slot) const
    {
        return dynamic_cast<T*>(m_buttons.InSlot(slot));
    }
    /// Acts as a tap on the button whose object has that name, gates included.
    void OnButtonClicked(const std::string& name);
    /// Whether a tap on the side button of that name would lead anywhere, as far as can be told even while the panel
    /// is out of view: its feature runs, it is unlocked and, unless it works offline, the clock is there.
    bool LeadsSomewhere(std::string_view control) const;
    /// Acts as a tap on the side button of that name. What another window asks for through the show parameter "tap"
    /// comes here once the panel is idle, with the gates of a tap.
    void Tap(const std::string& control);
    /// The sales' and most challenges' buttons. Refresh does all.
    void RefreshButtons();
    void RefreshChestsButtons();
    void UpdateVisualHomeNotificationIcons() { m_buttons.UpdateNotificationIcons(); }
    /// Draws the two stacks over the rest of the screen, or no longer.
    void BringLeftAndRightElementsToFront(bool value);
    /// `textParam` is the level for LOCKED and the time left for VIDEO_COOLDOWN.
    void ShowErrorPrompt(ErrorPromptType type, const std::string& textParam = {});

    /// The analytics event "uiInteraction" from this panel; `uiType` is "button", "popup", "forcePopup" or the like.
    void ReportInteraction(std::string_view uiType, std::string_view uiName) const;
    /// The same for a sale's icon, which is placed by the screen's name.
    static void ReportIcon(std::string_view uiName);

    // Overlays

    /// Fills the screen, over both bars. Whatever is active under it holds the intro, the chain and the swipe.
    Object& overlayParent() const;
    /// Over the panel's buttons and under its overlays: where a panel of HomeHooks::widgets may play for a while.
    Object& widgetFrontLayer() const;
    /// The panel of that slot of HomeHooks::widgets, as a T; null when the slot is empty.
    template <class T>
    T* GetWidget(std::string_view slot) const
    {
        const auto found = std::ranges::find(m_widgetSlots, slot);
        return found == m_widgetSlots.end() ? nullptr
                                            : dynamic_cast<T*>(m_widgets[found - m_widgetSlots.begin()].get());
    }
    bool IsOverlayActive() const;
    /// Makes a reward overlay, plays it and destroys it at its end. With no rewards, only the end callback runs.
    ///
    ///     panel.PlayRewardOverlay(RewardOverlay::CHEST, RewardManager::instance().GetRewards("starChest"),
    ///         {.rewardName = "starChest", .endCallback = {&panel, &HomePanel::OnClaimRewardsEnded}});
    void PlayRewardOverlay(std::string_view templateName, std::vector<Reward> rewards, RewardOverlay::Options options);
    /// Plays the frame that an AVATAR_FRAME reward names in its metadata; `callback` hears `rewardName` at the end.
    /// The frame itself is granted by the caller, through AvatarManager::OnFrameAvatarClaimed. Metadata that is no
    /// whole number shows nothing, and the callback runs at once.
    void ShowAvatarFrameRewardOverlay(const Reward& reward, const std::string& rewardName, const std::string& source,
        Callback<const std::string&> callback);
    /// The usual end callback: announces the claim, calls its slot of HomeHooks::rewardsClaimed, and saves.
    void OnClaimRewardsEnded(const std::string& rewardType);

    // Leaving

    /// Fades out and opens the screen of that slot of HomeHooks::screenMoves. A move begun in the pre-game popup
    /// (`fromPreGame`) opens that popup again once the player is back.
    void MoveToScreen(std::string_view move, const Params& params = {}, bool fromPreGame = false);
    /// Opens the pre-game popup, or starts the level where there is none.
    void ShowPreGamePopup();
    /// The close callback for "preGame": starts the level unless it was cancelled.
    void OnPreGamePopupClosed(bool canceled);

    // The automatic chain

    /// Whether regular popups and intro rewards are held back until the player has started a level.
    bool SkipAutoPopupsOnEnter() const;
    /// An estimate: a feature may count twice.
    int CountAutoPopupsToShow();
    bool AnyButtonGoingToGiveGift() const;
    void EnableAutoOpenPreGamePopupWithDelay(float seconds);
    /// Keeps the automatic out-of-lives popup away for the rest of this visit.
    void DisableAutoOutOfLivesPopup() { m_canShowAutoOutOfLivesPopup = false; }
    /// Fills the slots of the chain and the intro that are the panel's own.
    static void FillOwnSlots();

    // For the main screen

    void UserScrolledToPanel(bool isHomePanel);
    /// Has the queued reward feedback play when the player next comes to this tab.
    void SetFeedbackOnFocus(bool active) { m_showFeedbackOnFocus = active; }
    void SetFeedbackSequenceState(bool goToFeedbackState);
    bool locksSwipe() const;

private:
    static constexpr float DURATION_BETWEEN_BUTTONS_IDLE_ANIMATION = 3;
    static constexpr float DURATION_BETWEEN_SUITCASE_IDLE_ANIMATION = 12;
    static constexpr float DURATION_BETWEEN_SHOP_ICON_IDLE_ANIMATION = 9;

    struct IdleTimers {
        float buttons = 0;
        float suitcase = 0;
        float shopIcon = 0;
    };

    void Update() override;
    void SetState(State state);
    void UpdateIdle();
    void OpenNextScreen();
    void LimitSides();
    bool AcceptsClick(const std::string& name) const;
    /// The prompt that a tap on the button shows in place of its action: it is offline or locked.
    static std::optional<ErrorPromptType> PromptOf(const HomePanelButtonBase* button);
    void ReportHomePanelShown();

    void StartIntro();
    void UpdateIntro();
    void StartNextIntroAnimation();
    AnimationItem CountUpStep();
    void AllowPlayIfNothingIsDue();

    void CheckAutoPopups();
    bool CheckAutoPreGamePopup();
    bool CheckOutOfLives();
    void HandleButtonsIdleAnimation();

    State m_state = State::INITIAL;
    State m_lastState = State::INITIAL;
    std::string m_nextScreen;
    Params m_nextScreenParams;
    Params m_collected;
    Params m_requests;
    std::deque<AnimationItem> m_introAnimationsQueue;
    IdleTimers m_idleTimers;
    float m_timeLeftToRefresh = 0;
    bool m_canSkipHomeButtonsAnimations = false;
    bool m_needToSendScreenStatsEvent = false;
    bool m_userScrolledToHomePanel = false;
    bool m_showFeedbackOnFocus = false;
    bool m_enteredGameScreenOnce = false;
    bool m_canShowAutoOutOfLivesPopup = false;
    bool m_autoPreGamePopup = false;
    Tracked m_visit; ///< Owns what is subscribed from Show to Hide.

    HomeButtonList m_buttons;
    std::vector<Ref<HomePanelWidget>> m_widgets;
    std::vector<std::string_view> m_widgetSlots;
    Ref<MainScreen> m_mainScreen;
    Ref<BadgeController> m_badgeController;
    Ref<MainScreenSeasonalEventHandler> m_seasonalEventHandler;
    Ref<PlayButtonElement> m_playButtonElement;
    Ref<AvatarFrameRewardOverlay> m_avatarFrameRewardOverlay;
};

} // namespace rummage
