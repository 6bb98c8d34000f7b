#include "features/sales/offers/endless/EndlessSalePopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/TimeUtils.h"
#include "app/audio/SoundEffectManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Easing.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Input.h"
#include "features/sales/offers/endless/EndlessSaleElement.h"
#include "features/sales/offers/endless/EndlessSaleManager.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = EndlessSaleStatus;

EndlessSaleManager& Sale()
{
    return EndlessSaleManager::instance();
}

/// The start of the move of the element in slot k + 1 into slot k.
float MoveStart(int k)
{
    return EndlessSalePopup::INITIAL_SCALE_DURATION + k / 2.5f * EndlessSalePopup::MOVE_DURATION;
}

} // namespace

void EndlessSalePopup::OnInit()
{
    m_frame = Bind("Frame");
    for (int i = 0; i < SLOTS; ++i)
        m_saleElementsArray[i] = Bind(fmt::format("SaleElementsContainer/SaleElement{}", i + 1));
    for (int k = 0; k < SLOTS - 1; ++k)
        m_pathsArray[k] = Bind(fmt::format("PathContainer/Part{}", k + 1));
    m_timerText = Bind<Text>("TimerText");
    m_connectingOverlay = Bind("ConnectingOverlay");
    m_initialScale = m_saleElementsArray[0]->localScale();
}

void EndlessSalePopup::OnShow(const Params& params)
{
    m_isAnimating = m_lockedElementsButton = false;
    m_isFromMapIcon = params.Get<bool>("isFromMapIcon");
    m_seasonalID = params.Get<std::string>("seasonalID");
    if (m_rewardFeedback)
        m_rewardFeedback->object().Destroy();
    m_rewardFeedback = RewardReceiveFeedback::Create(*m_saleElementsArray[0]);
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object(
            {{"uiType", "popup"}, {"uiName", name()}, {"uiLocation", ScreenManager::instance().currentScreenName()}}));
    StoreManager::OnProductsInitialized.Subscribe(
        this, [this](const StoreProductCollection&) { UpdateConnectivityPanels(); });
    const int collected = Sale().itemsCollected();
    for (int i = 0; i < SLOTS; ++i) {
        const int step = collected + i + 1;
        const bool isShown = step <= EndlessSaleManager::MAX_SALES;
        m_saleElementsArray[i]->setActive(isShown);
        if (i > 0)
            m_pathsArray[i - 1]->setActive(isShown);
        if (isShown)
            ElementIn(i).Init({this, &EndlessSalePopup::OnElementClicked}, step);
    }
    m_timerText->setText(TimeUtils::FormatTimeSpanMedium(Sale().timeRemaining()));
    m_refreshOnOnline = Sale().status() == Status::OFFLINE;
    UpdateConnectivityPanels();
}

void EndlessSalePopup::OnHide()
{
    StoreManager::OnProductsInitialized.Unsubscribe(this);
}

EndlessSaleElement& EndlessSalePopup::ElementIn(int slot) const
{
    return *m_saleElementsArray[slot]->Find("EndlessSaleElement")->Get<EndlessSaleElement>();
}

bool EndlessSalePopup::isFeedbackAnimating() const
{
    return m_rewardFeedback && m_rewardFeedback->isAnimating();
}

void EndlessSalePopup::UpdateConnectivityPanels()
{
    const bool isOffline = Sale().status() == Status::OFFLINE;
    m_connectingOverlay->setActive(isOffline);
    Bind("SaleElementsContainer")->setActive(!isOffline);
    Bind("PathContainer")->setActive(!isOffline);
}

void EndlessSalePopup::OnUpdate()
{
    if (m_refreshOnOnline && Sale().status() == Status::ACTIVE) {
        UpdateConnectivityPanels();
        m_refreshOnOnline = false;
    }
    m_animationTimer += Time::deltaTime();
    if (isFeedbackAnimating())
        return;
    if (!PurchaseLoadingOverlay::showing() && !AdvertisingManager::instance().fullScreenAdShowing())
        ClickOnBackKey();
    m_timerText->setText(TimeUtils::FormatTimeSpanMedium(Sale().timeRemaining()));
    if (m_isAnimating)
        Shift();
}

void EndlessSalePopup::OnButtonClicked(const std::string& name)
{
    if (isFeedbackAnimating() || name != "CloseButton")
        return;
    Close(false);
    FeedbackManager::instance().ClearFeedbackList();
}

void EndlessSalePopup::OnElementClicked(const std::string& product, bool isIAP, int step)
{
    // A popup left open past the end of its window takes and sells nothing of the next one.
    if (m_isAnimating || isFeedbackAnimating() || PurchaseLoadingOverlay::showing() || m_lockedElementsButton
        || Sale().status() != Status::ACTIVE)
        return;
    if (!isIAP)
        TakeFreeStep(step);
    else if (StoreManager::FindProduct(product))
        BuyStep(product);
}

Json EndlessSalePopup::SaleParameters() const
{
    Json parameters
        = Json::Object({{"saleId", Sale().startDateID()}, {"saleName", std::string(EndlessSaleManager::SALE_NAME)}});
    if (!m_seasonalID.empty())
        parameters.Set("saleSeasonalName", m_seasonalID);
    return parameters;
}

void EndlessSalePopup::TakeFreeStep(int step)
{
    m_rewardFeedback->Animate(Sale().GetRewards(step), {}, {this, &EndlessSalePopup::StartAnimationSequence}, 0.15f, 2);
    ElementIn(0).AnimateCollected();
    Sale().Claim(step, SaleParameters().Set("transactionSlot", step));
}

void EndlessSalePopup::BuyStep(const std::string& product)
{
    m_lockedElementsButton = true;
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", name()}, {"uiName", product}}));
    const std::string source = m_isFromMapIcon ? "mapIcon" : ScreenManager::instance().currentScreenName();
    const Json analytics = SaleParameters()
                               .Set("transactionSlot", Sale().nextStep())
                               .Set("saleTimeLeft", Sale().timeRemaining().totalMinutes())
                               .Set("transactionSource", source);
    PurchaseHelper::Start(product, Json::Object({{"analytics", analytics}}),
        {this, [this](bool success, const StoreProduct&, const PurchaseContext&) { OnPurchase(success); }});
}

void EndlessSalePopup::OnPurchase(bool success)
{
    m_lockedElementsButton = false;
    if (!success)
        return;
    // The manager has taken the step already; the feedback shows the one that was bought.
    const int bought = Sale().itemsCollected();
    m_rewardFeedback->Animate(
        Sale().GetRewards(bought), {}, {this, &EndlessSalePopup::StartAnimationSequence}, 0.15f, 2);
    ElementIn(0).AnimateCollected();
    FeedbackManager::instance().ClearFeedbackList();
}

void EndlessSalePopup::StartAnimationSequence()
{
    m_animationTimer = 0;
    m_markSFXCounter = 0;
    m_isAnimating = m_isSecondItemLocked = m_removeLastPath = true;
}

bool EndlessSalePopup::HandleSFX(int index)
{
    if (index != m_markSFXCounter)
        return false;
    m_markSFXCounter = index + 1;
    return true;
}

void EndlessSalePopup::Shift()
{
    const float t = m_animationTimer;
    const int entering = Sale().itemsCollected() + SLOTS;
    Object& first = *m_saleElementsArray[0]->Find("EndlessSaleElement");
    if (t < INITIAL_SCALE_DURATION) {
        if (HandleSFX(0))
            SoundEffectManager::Play("saleNodeIn");
        const float f = Easing::Apply(m_initialScale.x, 0.f, t, INITIAL_SCALE_DURATION, Ease::IN_BACK);
        first.setLocalScale(m_initialScale * f);
        return;
    }
    if (m_isSecondItemLocked) {
        m_isSecondItemLocked = false;
        first.setLocalScale(0);
        if (entering > EndlessSaleManager::MAX_SALES) {
            first.setActive(false);
        } else {
            first.setPosition(m_saleElementsArray[SLOTS - 1]->position());
            first.Get<EndlessSaleElement>()->InitProduct(entering);
        }
    }
    float lastEnd = INITIAL_SCALE_DURATION;
    float lastStart = 0;
    for (int k = 1; k < SLOTS && m_saleElementsArray[k]->isActive(); ++k) {
        const float start = MoveStart(k);
        lastEnd = std::max(lastEnd, start + MOVE_DURATION);
        lastStart = std::max(lastStart, start);
        if (t < start || t > start + MOVE_DURATION)
            continue;
        if (HandleSFX(k))
            SoundEffectManager::Play("saleNodeShift");
        Object& moving = *m_saleElementsArray[k]->Find("EndlessSaleElement");
        const float p = (t - start) / MOVE_DURATION;
        moving.setPosition(Easing::Apply(m_saleElementsArray[k]->position(), m_saleElementsArray[k - 1]->position(), p,
            MOVE_DURATION, Ease::OUT_SINE));
        if (k == 1 && p > 0.175f)
            moving.Get<EndlessSaleElement>()->AnimateUnlocked();
    }
    if (m_removeLastPath && t > lastStart) {
        m_removeLastPath = false;
        AnimateRemovePathForItem(EndlessSaleManager::MAX_SALES - Sale().itemsCollected());
    }
    if (entering > EndlessSaleManager::MAX_SALES) {
        if (t >= lastEnd)
            HandleEndAnimation();
        return;
    }
    const float d = lastStart + 0.3f;
    if (t < d)
        return;
    if (HandleSFX(SLOTS))
        SoundEffectManager::Play("saleNodeOut");
    const float f = Easing::Apply(0.f, m_initialScale.x, (t - d) * 2, LAST_SCALE_DURATION, Ease::OUT_BACK);
    first.setLocalScale(m_initialScale * f);
    if (t >= d + LAST_SCALE_DURATION)
        HandleEndAnimation();
}

void EndlessSalePopup::AnimateRemovePathForItem(int segment)
{
    if (segment >= 1 && segment < SLOTS)
        m_pathsArray[segment - 1]->setActive(false);
}

void EndlessSalePopup::HandleEndAnimation()
{
    m_isAnimating = false;
    const int collected = Sale().itemsCollected();
    if (collected >= EndlessSaleManager::MAX_SALES)
        return Close(true);
    Object& first = *m_saleElementsArray[0]->Find("EndlessSaleElement");
    for (int k = 1; k < SLOTS; ++k) {
        Object& moving = *m_saleElementsArray[k]->Find("EndlessSaleElement");
        moving.SetParent(*m_saleElementsArray[k - 1]);
    }
    first.SetParent(*m_saleElementsArray[SLOTS - 1]);
    for (int i = 0; i < SLOTS; ++i) {
        Object& element = *m_saleElementsArray[i]->Find("EndlessSaleElement");
        element.setActive(true);
        element.setLocalScale(m_initialScale);
        element.setLocalPosition(Vec3(0));
        m_saleElementsArray[i]->setActive(collected + i + 1 <= EndlessSaleManager::MAX_SALES);
    }
}

} // namespace rummage
