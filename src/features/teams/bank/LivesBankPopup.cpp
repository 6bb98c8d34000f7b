/*
 * Shows the stored lives in a popup and lets the player claim them, ask for more or buy unlimited
 * lives. OnInit binds the parts, OnShow takes the opener's counter, and Refresh rebuilds the list
 * and picks either the sale or the invitation. A claim launches a heart, consumes the voucher at
 * once and refreshes, so several hearts can be in the air together. Update follows the online
 * state and the sale's timer between refreshes. The sale is asked for anew through SaleOffer each
 * time it is needed, never stored.
 */
#include "features/teams/bank/LivesBankPopup.h"

#include "analytics/AnalyticsManager.h"
#include "app/TimeUtils.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "economy/counters/IWalletScreen.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/counters/LivesCounter.h"
#include "economy/lives/LivesManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/bank/LivesBankElement.h"
#include "features/teams/bank/LivesBankFlyingIcon.h"
#include "gameflow/wallet/LivesOfferHooks.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

namespace rummage {
namespace {

/// The unlimited-lives sale's offer alone: the bank shows no other.
std::optional<UnlimitedLivesOffer> SaleOffer()
{
    // A hook that was never filled and one that has no offer now both come out as an empty result.
    const auto* offer = LivesOfferHooks::unlimitedLives.Find("unlimitedLivesSale");
    return offer ? (*offer)() : std::nullopt;
}

} // namespace

void LivesBankPopup::Open(LivesCounter& counter)
{
    PopupManager::instance().Show(
        "livesBankPopup", {}, {{"from_level", false}, {"livesCounterIcon", Ref<LivesCounter>(&counter)}});
}

void LivesBankPopup::OnInit()
{
    m_list.Bind(*this);
    m_offlineContainer = Find("OfflineContainer");
    m_flyingHeartIconReference = Bind("LivesAnimationIcon");
    // This heart is only a template: it stays hidden, and each claim flies a clone of it.
    m_flyingHeartIconReference->setActive(false);
    m_unlimitedLivesContainer = Bind("UnlimitedLivesContainer");
    m_unlimitedLivesTimerText = Bind<Text>("UnlimitedLivesContainer/DurationText");
    m_unlimitedLivesPriceText = Bind<Text>("UnlimitedLivesContainer/PriceText");
}

void LivesBankPopup::OnShow(const Params& params)
{
    // Coming back from another popup keeps the counter and the rows from the first showing.
    if (isReturning())
        return;
    // Opened without a counter, as by the debug menu, it still lists what is stored; the hearts then fly to none.
    m_livesCounterReference = params.Get<Ref<LivesCounter>>("livesCounterIcon");
    Refresh();
}

// Both extras are hidden first, the sale here and the invitation inside Rebuild, so at most one of
// them is visible afterwards.
void LivesBankPopup::Refresh()
{
    m_unlimitedLivesContainer->setActive(false);
    m_list.Rebuild([this](int idx) { OnVoucherSelected(idx); });
    if (!ShowUnlimitedLivesOffer())
        m_list.ShowInvitation();
}

bool LivesBankPopup::ShowUnlimitedLivesOffer()
{
    // At the cap the sale is not shown, and the false result leaves room for the invitation.
    if (Profile::instance().lives().count >= LivesManager::instance().maxLivesRechargeCap())
        return false;
    const std::optional<UnlimitedLivesOffer> offer = SaleOffer();
    if (!offer)
        return false;
    // An offer that exists but is not to be shown still returns true, so neither the sale nor the
    // invitation appears.
    if (!offer->isShown())
        return true;
    m_unlimitedLivesContainer->setActive(true);
    m_unlimitedLivesPriceText->setText(StoreManager::GetFormattedPriceString(offer->productId));
    return true;
}

void LivesBankPopup::OnVoucherSelected(int idx)
{
    LivesBankElement* row = m_list.row(idx);
    if (!row || Profile::instance().lives().count >= LivesManager::instance().maxLivesRechargeCap())
        return;
    // With no counter to land on, a heart would stay where it was launched.
    if (m_livesCounterReference) {
        // Cloned under the popup's parent, so closing the popup does not take the heart with it.
        Object& heart = m_flyingHeartIconReference->Clone(object().parent());
        heart.Get<RectTransform>()->setPivot(row->heartIcon().pivot());
        heart.setPosition(row->heartIcon().object().position());
        // Pivot and position must be set by now, since FlyTo reads both as the start. The row is
        // also still alive here; Refresh destroys it below.
        heart.Add<LivesBankFlyingIcon>().FlyTo(*m_livesCounterReference, idx);
        heart.setActive(true);
    }
    // Taken at launch: the heart flies on its own, also once the popup has closed.
    LivesManager::instance().ConsumeVoucher(idx);
    // Consuming a voucher shifts the indices after it: once 0 is taken, the former 1 becomes 0.
    // New rows bring the two back in step.
    Refresh();
}

// A name that matches none of the three buttons closes the popup.
void LivesBankPopup::OnButtonClicked(const std::string& name)
{
    if (name == "AskLivesButton")
        AskForLives();
    else if (name == "JoinButton") {
        LivesBankList::ForceTeamsPanel();
        Close(true);
    } else if (name == "BuyButton")
        BuyUnlimitedLives();
    else
        Close(true);
}

// Without a team, another popup opens over this one, and only its outcome decides whether this one
// closes. With a team, the tap works on the main screen alone; elsewhere the popup stays open.
void LivesBankPopup::AskForLives()
{
    if (TeamsManager::teamId() == 0) {
        const bool suggests = TeamsManager::instance().isTeamRecommendationEnabled();
        PopupManager::instance().Show(suggests ? "teamsSuggestion" : "teamsJoin",
            {this, [this](bool canceled) { OnTeamsJoinPopupClosed(canceled); }}, {{"close_available", true}});
        return;
    }
    if (!LivesBankList::IsOnMainScreen())
        return;
    MainScreen::instance().ForceTeamsPanel();
    Close(true);
}

// Backing out returns the player to the lives bank. Otherwise the popup closes on any screen,
// though the tab changes only on the main one.
void LivesBankPopup::OnTeamsJoinPopupClosed(bool canceled)
{
    if (canceled)
        return;
    LivesBankList::ForceTeamsPanel();
    Close(true);
}

void LivesBankPopup::BuyUnlimitedLives()
{
    // A purchase already under way swallows further taps, so none starts twice.
    if (PurchaseLoadingOverlay::showing())
        return;
    // Read again at the tap, since the sale may have ended after the popup was drawn.
    const std::optional<UnlimitedLivesOffer> offer = SaleOffer();
    if (!offer || offer->productId.empty())
        return;
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", name()}, {"uiName", offer->productId}}));
    PurchaseContext context = offer->context;
    Json analytics = context["analytics"];
    // Adds the current screen to the analytics that the offer already carries, before the context
    // is handed over.
    context.Set("analytics", analytics.Set("transactionSource", ScreenManager::instance().currentScreenName()));
    PurchaseHelper::Start(offer->productId, std::move(context),
        {this, [this](bool success) { OnUnlimitedLivesSalePurchaseComplete(success); }});
}

void LivesBankPopup::OnUnlimitedLivesSalePurchaseComplete(bool success)
{
    // The sale has granted and recorded what was bought as the store announced it; here it only shows.
    if (!success)
        return;
    Close(false);
    // Stays null away from the main screen, where there is no feedback to start.
    IWalletScreen* mainScreen = LivesBankList::IsOnMainScreen() ? LivesCoinsCounterBridge::mainScreen() : nullptr;
    if (mainScreen)
        mainScreen->TryToForceFeedbackSequence();
}

void LivesBankPopup::OnUpdate()
{
    ClickOnBackKey();
}

void LivesBankPopup::Update()
{
    Popup::Update();
    if (!m_initialized)
        return;
    // m_lastIsOnline starts as false, so a clock that is ready on the first pass counts as a
    // change and hides the offline container.
    if (Clock::isReady() != m_lastIsOnline) {
        m_lastIsOnline = Clock::isReady();
        if (m_offlineContainer)
            m_offlineContainer->setActive(!m_lastIsOnline);
    } else if (const std::optional<UnlimitedLivesOffer> offer = SaleOffer(); offer && offer->isShown()) {
        // Written on every frame without a change of online state, which keeps the time running
        // down. Whether the container shows at all is settled in Refresh.
        m_unlimitedLivesTimerText->setText(TimeUtils::NormalizedUnlimitedTime(offer->minutes));
    }
}

} // namespace rummage
