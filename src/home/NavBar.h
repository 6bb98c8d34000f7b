// The five tab buttons under the main screen, with the highlight that slides between them and their badges.
// The main screen takes the clicks; features supply the badges through HomeHooks::tabBadges and storeSales.
#pragma once

#include "engine/scene/Component.h"
#include "home/MainScreen.h"

#include <array>
#include <string>

namespace rummage {

class Animator;

class NavBar : public Component {
public:
    using PanelType = MainScreen::PanelType;

    /// By PanelType.
    static constexpr std::string_view BUTTON_NAMES[]
        = {"ShopButton", "LeaderboardsButton", "HomeButton", "TeamsButton", "CollectiblesButton"};

    void Init();
    void Show(PanelType panel);
    void Refresh(PanelType panel);
    /// At once, rather than within the second.
    void RefreshBadges();

    /// Places the highlight: 0 is the leftmost tab and 1 the rightmost.
    void UserScrolledToPanel(float normalizedXPos);
    void OnScrollPageChanged(PanelType newPanel);
    Object& GetButtonPerPanel(PanelType panel) const;
    /// Greys the button and hangs a padlock on it.
    void Lock(PanelType panel);

    bool IsStoreSaleIconActive() const { return m_storeSaleContainer->isActive(); }
    /// Jiggles the sale badge, if there is one and it has finished coming in.
    void PlayStoreIconAnim();

private:
    static constexpr std::string_view DEFAULT_STORE_SALE_PATH = "BottomBarStoreSale";
    static constexpr std::string_view DEFAULT_STORE_SALE_ICON_PATH = "Home/StoreSaleBottomBarIcon";
    static constexpr float BADGE_REFRESH_INTERVAL = 1;

    void Update() override;
    void RefreshStoreSaleNotification();
    void LoadStoreSaleVisual(std::string_view path);

    std::array<Ref<Animator>, MainScreen::PANEL_COUNT> m_buttons;
    Ref<Object> m_bookmarkContainer;
    Ref<Object> m_storeSaleContainer;
    Ref<Object> m_collectiblesPanelTutorialHand;
    /// Whether the album wants the hand, which shows only while no popup is open.
    bool m_showsTutorialHand = false;
    Ref<Animator> m_storeSaleAnimator;
    std::string m_visualStoreSalePath;
    PanelType m_currPanel = PanelType::HOME;
    float m_badgeTimer = 0;
};

} // namespace rummage
