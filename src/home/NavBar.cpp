/*
 * Keeps the tab bar in step with the main screen and the features. Init binds the parts that the
 * other methods use, so it has to run first. Show sets every button for one tab; after that,
 * OnScrollPageChanged plays just the two buttons that change and remembers the new tab in
 * m_currPanel. Badges are polled: Update counts up to RefreshBadges, which asks the hooks for each
 * badge's text and then for the store sale. The sale's animator is loaded on that path, so it can
 * be null until a sale has come.
 */
#include "home/NavBar.h"

#include "app/windows/PopupManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Greyscale.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "home/HomeHooks.h"

namespace rummage {
namespace {

/// Slots of HomeHooks::tabBadges that share a badge; the first that has something to say shows.
struct TabBadge {
    std::string_view object;
    SlotOrder slots;
};

const TabBadge TAB_BADGES[] = {
    {"AskLivesNotificationIcon", {HomeHooks::tabBadges, "NavBar::AskLivesNotificationIcon", {"askLives"}}},
    {"NotInTeamNotificationIcon", {HomeHooks::tabBadges, "NavBar::NotInTeamNotificationIcon", {"notInTeam"}}},
    {"RVNotificationIcon", {HomeHooks::tabBadges, "NavBar::RVNotificationIcon", {"storeRV", "webShopGift"}}},
    {"NewCardsNotificationIcon", {HomeHooks::tabBadges, "NavBar::NewCardsNotificationIcon", {"newCards"}}},
};

} // namespace

void NavBar::Init()
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i] = Bind<Animator>(BUTTON_NAMES[i]);
    m_bookmarkContainer = Bind("BookmarkContainer");
    m_storeSaleContainer = Bind("StoreSaleContainer");
    m_collectiblesPanelTutorialHand = Bind("CollectiblesButton/TutorialHand");
    // The scene's own setting is the first wish, read before Update starts to overwrite it; an
    // answer from the hook replaces it.
    m_showsTutorialHand = m_collectiblesPanelTutorialHand->isActive();
}

void NavBar::Show(PanelType panel)
{
    m_currPanel = panel;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->Play(i == static_cast<size_t>(panel) ? "In" : "Out", 1);
    // This comes before the sale check because it switches the sale container and loads the
    // animator that the check looks at.
    RefreshBadges();
    // A running sale's badge comes in again whenever the player comes back.
    if (IsStoreSaleIconActive() && m_storeSaleAnimator)
        m_storeSaleAnimator->Play("BottomBarStoreSaleStart");
}

void NavBar::Refresh(PanelType panel)
{
    const bool leavesHome = m_currPanel == PanelType::HOME && panel != PanelType::HOME;
    if (leavesHome && m_storeSaleAnimator)
        m_storeSaleAnimator->Play("BottomBarStoreSaleIdle", 1);
    RefreshBadges();
}

void NavBar::Update()
{
    // RefreshBadges zeroes the timer, so a direct call 0.7 s into the interval puts the next
    // polled one a full second after it.
    m_badgeTimer += Time::unscaledDeltaTime();
    if (m_badgeTimer >= BADGE_REFRESH_INTERVAL)
        RefreshBadges();
    if (const std::optional<bool> shows = HomeHooks::collectiblesTutorialHand())
        m_showsTutorialHand = *shows;
    // The hand is drawn above the dimming of popups, so it waits while one is open over the bar.
    const bool isBarOnTop = !PopupManager::IsAlive() || !PopupManager::instance().showing();
    m_collectiblesPanelTutorialHand->setActive(m_showsTutorialHand && isBarOnTop);
}

void NavBar::RefreshBadges()
{
    m_badgeTimer = 0;
    for (const auto& [object, slots] : TAB_BADGES) {
        std::string text;
        // Slots after the first one with text are not called: text from storeRV leaves webShopGift
        // unasked.
        for (const std::string_view slot : slots)
            text = text.empty() ? HomeHooks::tabBadges.Call(slot) : text;
        const Ref<Object> badge = Bind(object);
        badge->setActive(!text.empty());
        badge->GetInChildren<Text>()->setText(text);
    }
    RefreshStoreSaleNotification();
}

void NavBar::RefreshStoreSaleNotification()
{
    const std::optional<StoreSaleBadge> sale = HomeHooks::storeSales.First();
    const auto icon = Bind<Image>("StoreSaleInactiveIcon");
    icon->setActive(sale.has_value());
    m_storeSaleContainer->setActive(sale.has_value());
    // The loaded visual and its animator stay when the sale ends, which is why Show and
    // PlayStoreIconAnim ask IsStoreSaleIconActive first.
    if (!sale)
        return;
    icon->setPicture(sale->icon.empty() ? std::string(DEFAULT_STORE_SALE_ICON_PATH) : sale->icon);
    LoadStoreSaleVisual(sale->templateName.empty() ? DEFAULT_STORE_SALE_PATH : sale->templateName);
}

void NavBar::LoadStoreSaleVisual(std::string_view path)
{
    // While a sale runs, the badge poll comes through here every second; without this check the
    // visual would be rebuilt and its animation lost each time.
    if (path == m_visualStoreSalePath)
        return;
    m_visualStoreSalePath = path;
    m_storeSaleContainer->DestroyChildren();
    const Ref<Object> badge = Templates::Instantiate(path, *m_storeSaleContainer);
    m_storeSaleAnimator = badge ? badge->GetInChildren<Animator>() : nullptr;
}

void NavBar::PlayStoreIconAnim()
{
    if (IsStoreSaleIconActive() && m_storeSaleAnimator && !m_storeSaleAnimator->IsPlaying("BottomBarStoreSaleStart"))
        m_storeSaleAnimator->Play("BottomBarStoreSaleIdle");
}

void NavBar::UserScrolledToPanel(float normalizedXPos)
{
    Vec3 position = m_bookmarkContainer->position();
    // Clamped, so overscroll keeps the highlight over an end button. At 0.25 it stands a quarter
    // of the way from the first button to the last, which is the second of five evenly spaced
    // ones.
    position.x = Lerp(
        m_buttons.front()->object().position().x, m_buttons.back()->object().position().x, Clamp01(normalizedXPos));
    m_bookmarkContainer->setPosition(position);
}

void NavBar::OnScrollPageChanged(PanelType newPanel)
{
    if (newPanel == m_currPanel)
        return;
    // Refresh compares the new tab with m_currPanel to see whether home is being left, so
    // m_currPanel changes last.
    Refresh(newPanel);
    m_buttons[static_cast<size_t>(m_currPanel)]->Play("Out");
    m_buttons[static_cast<size_t>(newPanel)]->Play("In");
    m_currPanel = newPanel;
}

Object& NavBar::GetButtonPerPanel(PanelType panel) const
{
    return m_buttons[static_cast<size_t>(panel)]->object();
}

void NavBar::Lock(PanelType panel)
{
    Object& button = GetButtonPerPanel(panel);
    button.Find("Lock")->setActive(true);
    // GetOrAdd lets the same button be locked twice without a second Greyscale.
    button.Find("Icon")->GetOrAdd<Greyscale>().setAmount(0.6f);
}

} // namespace rummage
