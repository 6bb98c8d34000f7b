// The screen "mainScreen", where the player is between levels: five tabs side by side, the navigation bar under them
// and the top bar over them. Rewards fly to it, and it shows itself afresh after a long rest.
#pragma once

#include "app/windows/Screen.h"
#include "economy/counters/IWalletScreen.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "profile/records/Reward.h"

#include <array>
#include <string>
#include <string_view>

namespace rummage {

class FeedbackSequenceOverlay;
class HomePanel;
class NavBar;
class Panel;
class RewardOverlay;
class ScrollView;

/// There is an instance from its first showing on.
class MainScreen : public Screen, public IWalletScreen, public Singleton<MainScreen> {
public:
    /// From left to right, as in HomeHooks::tabs.
    enum class PanelType { STORE, LEADERBOARDS, HOME, TEAMS, COLLECTIBLES };

    static constexpr int PANEL_COUNT = 5;
    static constexpr std::string_view NAME = "mainScreen";
    /// How much of a tab the bars cover, in canvas units inside the safe area.
    static constexpr float TOP_BAR_HEIGHT = 200;
    static constexpr float NAV_BAR_HEIGHT = 200;

    /// Its bars' buttons, while no tab is dragged and no feature holds the bars.
    bool TakesTap(const std::string& button) const override;

    /// A button or code, not a swipe, is about to move to that tab.
    static inline Event<PanelType> OnSettingPanel;
    /// The tabs have come to rest.
    static inline Event<> OnScrollEnded;

    /// The tab in view, or the one that it is on its way to.
    PanelType currentPanel() const;
    /// Null for a tab that nothing fills.
    Panel* GetPanel(PanelType panel) const { return m_panels[static_cast<size_t>(panel)].get(); }
    HomePanel& homePanel() const { return *m_homePanel; }
    NavBar& navBar() const { return *m_navBar; }
    /// Play reward overlays through HomePanel::PlayRewardOverlay, from any tab.
    Object& overlayParent() const { return *m_rewardOverlayPanel; }

    /// Slides to that tab. `uiLocation` is for analytics; empty stands for this screen.
    void SetPanel(PanelType panel, bool isFromButton = false, std::string_view uiLocation = {});
    void ForceTeamsPanel() { SetPanel(PanelType::TEAMS); }

    /// Both bars and every tab.
    void Refresh();
    /// Shows the plain settings button or the VIP's; `forced` also cuts the VIP button's entrance short.
    void UpdateSettingsButtons(bool forced);
    void AnimateVIPButtonIn();
    /// The daily bonus's gift from outside its popup: today's `rewards` in the gift box, or in the chest on the last
    /// day of the week (`isDay7`), each overlay made once and kept. Claimed under "dailyGift"; `claimedWith` is saved
    /// with the claim, and `callback` runs as the overlay goes, before the rewards fly.
    void ShowDailyBonusRewardAnimation(
        std::vector<Reward> rewards, Callback<const std::string&> callback, bool isDay7, Callback<> claimedWith = {});
    /// A line that drops in under the top bar and goes by itself.
    void ShowToast(const std::string& message);

    /// What a tap on the player's picture does: the public profile, or the editor while there can be none.
    void OpenOwnProfile();
    /// What a tap on the lives counter does: offers lives, the stored ones too, or says that none are needed.
    void GetMoreLives();
    /// The purchase callback of the store tab.
    void OnPurchase(bool success);

    CoinCounter* coinCounter() const override { return m_coinCounter.get(); }
    LivesCounter* livesCounter() const override { return m_livesCounter.get(); }
    /// The first coin counter in the store tab.
    CoinCounter* storeCoinCounter() const override;
    void ShowTopBar(bool show) override;
    /// While the screen is hidden, the feedback stays queued for its next showing.
    bool TryToForceFeedbackSequence(Callback<> endCallback = {}) override;
    void ForceHideFeedbacks();
    void OnPlayButtonSpark() override;
    void OnPlayButtonFeedbackOnly() override;

protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnButtonClicked(const std::string& name) override;
    void OnLanguageChanged(const std::string&) override { Refresh(); }

private:
    void Update() override;
    void LateUpdate() override;
    void CreatePanels();
    void SubscribeWhileShown();
    void OnScrollPageChanged();
    void ForceFeedbackSequence(Callback<> endCallback);
    bool canReload() const;
    void Reload();

    std::array<Ref<Panel>, PANEL_COUNT> m_panels;
    Ref<HomePanel> m_homePanel;
    Ref<ScrollView> m_horizontalScroll;
    Ref<NavBar> m_navBar;
    Ref<Object> m_topBar;
    Ref<CoinCounter> m_coinCounter;
    Ref<LivesCounter> m_livesCounter;
    Ref<Object> m_rewardOverlayPanel;
    Ref<FeedbackSequenceOverlay> m_feedbackSequenceOverlay;
    Ref<RewardOverlay> m_dailyBonusGiftOverlay;
    Ref<RewardOverlay> m_dailyBonusChestOverlay;
    DateTime m_nextReload;
    Tracked m_showing; ///< Owns what is subscribed from OnShow to OnHide.
};

} // namespace rummage
