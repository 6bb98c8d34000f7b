/*
 * Runs the popup of a step sale from tap to shift. ShowSteps fills the slots from the sale's
 * progress; a tap reaches OnElementClicked, which claims a free step or starts a purchase, and
 * either way a taken step plays its feedback. The feedback's callback starts the sequence, which
 * OnUpdate drives through Shift until HandleEndAnimation moves the elements to their new slots.
 * The sale has counted the step before Shift runs, so slot 0 still holds the step just taken while
 * itemsCollected() already includes it.
 */
#include "features/sales/offers/steps/StepSalePopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Easing.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Input.h"
#include "features/events/common/Countdown.h"
#include "features/sales/offers/steps/StepSale.h"
#include "features/sales/offers/steps/StepSaleElement.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

#include <fmt/core.h>

namespace rummage {
namespace {

/// The start of the move of the element in slot k + 1 into slot k.
float MoveStart(int k)
{
    // For k = 1 this gives 0.25 + 0.4 * 0.35 = 0.39 s, and for k = 5 it gives 0.95 s: each move
    // starts 0.14 s after the one before and overlaps it.
    return StepSalePopup::INITIAL_SCALE_DURATION + k / 2.5f * StepSalePopup::MOVE_DURATION;
}

} // namespace

void StepSalePopup::OnInit()
{
    m_frame = Bind("Frame");
    for (int i = 0; i < SLOTS; ++i)
        m_saleElementsArray[i] = Bind(fmt::format("SaleElement{}", i + 1));
    for (int k = 0; k < SLOTS - 1; ++k)
        m_pathsArray[k] = Bind(fmt::format("Part{}", k + 1));
    m_countdown = Bind<Countdown>("TimerText");
    m_connectingOverlay = Bind("ConnectingOverlay");
    m_initialScale = m_saleElementsArray[0]->localScale();
    m_rewardFeedback = RewardReceiveFeedback::Create(*m_saleElementsArray[0]);
}

void StepSalePopup::OnShow(const Params& params)
{
    m_isAnimating = m_lockedElementsButton = false;
    m_isFromMapIcon = params.Get<bool>("isFromMapIcon");
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object(
            {{"uiType", "popup"}, {"uiName", name()}, {"uiLocation", ScreenManager::instance().currentScreenName()}}));
    StoreManager::OnProductsInitialized.Subscribe(
        this, [this](const StoreProductCollection&) { UpdateConnectivityPanels(); });
    ShowSteps();
    m_countdown->Follow([this] { return std::optional(sale().timeRemaining()); });
    m_refreshOnOnline = sale().isOffline();
    UpdateConnectivityPanels();
}

void StepSalePopup::ShowSteps()
{
    m_shownSale = sale().saleKey();
    const int collected = sale().itemsCollected();
    for (int i = 0; i < SLOTS; ++i) {
        // With 7 of 10 steps taken, slots 0 to 2 show steps 8 to 10 and the rest are hidden. Path
        // i - 1 leads to slot i, so it is shown and hidden with that slot.
        const int step = collected + i + 1;
        const bool isShown = step <= sale().totalSteps();
        m_saleElementsArray[i]->setActive(isShown);
        if (i > 0)
            m_pathsArray[i - 1]->setActive(isShown);
        if (isShown)
            ElementIn(i).Init(sale(), look(), {this, &StepSalePopup::OnElementClicked}, step);
    }
}

void StepSalePopup::OnHide()
{
    StoreManager::OnProductsInitialized.Unsubscribe(this);
}

// Looked up by name under the slot at each call, not cached, because HandleEndAnimation moves the
// elements between slots.
Object& StepSalePopup::ElementObjectIn(int slot) const
{
    return *m_saleElementsArray[slot]->Find(elementName());
}

StepSaleElement& StepSalePopup::ElementIn(int slot) const
{
    return *ElementObjectIn(slot).Get<StepSaleElement>();
}

bool StepSalePopup::isFeedbackAnimating() const
{
    return m_rewardFeedback && m_rewardFeedback->isAnimating();
}

bool StepSalePopup::isShownSaleSelling() const
{
    return sale().isSelling() && sale().saleKey() == m_shownSale;
}

void StepSalePopup::UpdateConnectivityPanels()
{
    const bool isOffline = sale().isOffline();
    m_connectingOverlay->setActive(isOffline);
    Bind("SaleElementsContainer")->setActive(!isOffline);
    Bind("PathContainer")->setActive(!isOffline);
}

void StepSalePopup::OnUpdate()
{
    if (m_refreshOnOnline && sale().isSelling()) {
        // Shown before the sale was known: its steps, their prices and the sale they belong to are read now.
        ShowSteps();
        UpdateConnectivityPanels();
        m_refreshOnOnline = false;
    }
    // The timer runs on even while the feedback holds the shift back below; StartAnimationSequence
    // sets it to 0.
    m_animationTimer += Time::deltaTime();
    if (isFeedbackAnimating())
        return;
    // Neither the back key nor the end of the sale is handled while a purchase or a full-screen ad
    // is up.
    if (!PurchaseLoadingOverlay::showing() && !AdvertisingManager::instance().fullScreenAdShowing()) {
        ClickOnBackKey();
        // A sale that ends under the popup closes it, once no purchase is under way.
        if (m_countdown->hasRunOut())
            return OnClick("CloseButton");
    }
    if (m_isAnimating)
        Shift();
}

void StepSalePopup::OnButtonClicked(const std::string& name)
{
    if (isFeedbackAnimating() || name != "CloseButton")
        return;
    Close(false);
    FeedbackManager::instance().ClearFeedbackList();
}

void StepSalePopup::OnElementClicked(const std::string& product, bool isIAP, int step)
{
    // A popup left open past the end of its window takes and sells nothing of the next one.
    if (m_isAnimating || isFeedbackAnimating() || PurchaseLoadingOverlay::showing() || m_lockedElementsButton
        || !isShownSaleSelling())
        return;
    if (!isIAP)
        TakeFreeStep(step);
    else if (StoreManager::FindProduct(product))
        BuyStep(product);
}

void StepSalePopup::PlayFeedback(int step)
{
    const Feedback how = feedback();
    m_rewardFeedback->Animate(how.showsElementRewards ? ElementIn(0).allRewards() : sale().GetRewards(step), {},
        {this, &StepSalePopup::StartAnimationSequence}, how.earlierAt, how.speed);
    ElementIn(0).AnimateCollected();
}

void StepSalePopup::TakeFreeStep(int step)
{
    PlayFeedback(step);
    sale().Claim(step, SaleParameters().Set("transactionSlot", step));
}

void StepSalePopup::BuyStep(const std::string& product)
{
    // Keeps out a second tap until OnPurchase clears it, whether or not the purchase succeeded.
    m_lockedElementsButton = true;
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", name()}, {"uiName", product}}));
    // Kept for the callback: crediting step 4 raises the count from 3 to 4, and OnPurchase checks
    // that the count equals the step bought.
    const int step = sale().nextStep();
    const std::string source = m_isFromMapIcon ? "mapIcon" : ScreenManager::instance().currentScreenName();
    const Json analytics = SaleParameters()
                               .Set("transactionSlot", step)
                               .Set("saleTimeLeft", sale().timeRemaining().totalMinutes())
                               .Set("transactionSource", source);
    PurchaseHelper::Start(product, Json::Object({{"analytics", analytics}}),
        {this, [this, step](bool success, const StoreProduct&, const PurchaseContext&) { OnPurchase(success, step); }});
}

void StepSalePopup::OnPurchase(bool success, int bought)
{
    m_lockedElementsButton = false;
    // The manager has taken the step already, unless the sale that it was bought in has ended since: the path shown
    // is then no longer the sale's, and stays as it is.
    if (!success || sale().itemsCollected() != bought)
        return;
    PlayFeedback(bought);
    FeedbackManager::instance().ClearFeedbackList();
}

void StepSalePopup::StartAnimationSequence()
{
    m_animationTimer = 0;
    m_markSFXCounter = 0;
    m_isAnimating = m_isSecondItemLocked = m_removeLastPath = true;
}

// Shift asks on every frame, so a sound plays only when its index is next in turn, and once per
// sequence: 0 for the shrink, 1 to 5 for the moves, 6 for the entrance.
bool StepSalePopup::HandleSFX(int index)
{
    if (index != m_markSFXCounter)
        return false;
    m_markSFXCounter = index + 1;
    return true;
}

void StepSalePopup::Shift()
{
    const float t = m_animationTimer;
    // After step 3 is taken the slots still hold steps 3 to 8, so 3 + 6 = 9 is the step that comes
    // in.
    const int entering = sale().itemsCollected() + SLOTS;
    Object& first = ElementObjectIn(0);
    if (t < INITIAL_SCALE_DURATION) {
        if (HandleSFX(0))
            SoundEffectManager::Play("saleNodeIn");
        const float f = Easing::Apply(m_initialScale.x, 0.f, t, INITIAL_SCALE_DURATION, Ease::IN_BACK);
        first.setLocalScale(m_initialScale * f);
        return;
    }
    // Runs once, when the first element has shrunk away: it is reused for the entering step and
    // jumps unseen to the last slot, or is switched off when no step is left to enter.
    if (m_isSecondItemLocked) {
        m_isSecondItemLocked = false;
        first.setLocalScale(0);
        if (entering > sale().totalSteps()) {
            first.setActive(false);
        } else {
            first.setPosition(m_saleElementsArray[SLOTS - 1]->position());
            first.Get<StepSaleElement>()->InitProduct(entering);
        }
    }
    float lastEnd = INITIAL_SCALE_DURATION;
    float lastStart = 0;
    // Stops at the first hidden slot, so near the end of the sale lastStart and lastEnd belong to
    // the last step shown.
    for (int k = 1; k < SLOTS && m_saleElementsArray[k]->isActive(); ++k) {
        const float start = MoveStart(k);
        lastEnd = std::max(lastEnd, start + MOVE_DURATION);
        lastStart = std::max(lastStart, start);
        if (t < start || t > start + MOVE_DURATION)
            continue;
        if (HandleSFX(k))
            SoundEffectManager::Play("saleNodeShift");
        Object& moving = ElementObjectIn(k);
        const float p = (t - start) / MOVE_DURATION;
        moving.setPosition(Easing::Apply(m_saleElementsArray[k]->position(), m_saleElementsArray[k - 1]->position(), p,
            MOVE_DURATION, Ease::OUT_SINE));
        // The step that becomes the next one opens early in its move: 0.175 of 0.35 s is about
        // 0.06 s after it starts.
        if (k == 1 && p > 0.175f)
            moving.Get<StepSaleElement>()->AnimateUnlocked();
    }
    if (m_removeLastPath && t > lastStart) {
        m_removeLastPath = false;
        // The number of steps left picks the path to hide: 4 steps need only 3 paths, so the
        // fourth goes. With 6 or more left, none does.
        AnimateRemovePathForItem(sale().totalSteps() - sale().itemsCollected());
    }
    if (entering > sale().totalSteps()) {
        if (t >= lastEnd)
            HandleEndAnimation();
        return;
    }
    // With six slots lastStart is 0.95, so the entrance begins at 1.25 s, just before the last
    // move ends at 1.30 s, and the sequence ends at 1.75 s.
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

void StepSalePopup::AnimateRemovePathForItem(int segment)
{
    if (segment >= 1 && segment < SLOTS)
        m_pathsArray[segment - 1]->setActive(false);
}

void StepSalePopup::HandleEndAnimation()
{
    m_isAnimating = false;
    const int collected = sale().itemsCollected();
    if (collected >= sale().totalSteps())
        return Close(true);
    // Fetched before the moves: once slot 1's element is under slot 0, a lookup by name there
    // would have two to choose from.
    Object& first = ElementObjectIn(0);
    for (int k = 1; k < SLOTS; ++k) {
        Object& moving = ElementObjectIn(k);
        moving.SetParent(*m_saleElementsArray[k - 1]);
    }
    first.SetParent(*m_saleElementsArray[SLOTS - 1]);
    for (int i = 0; i < SLOTS; ++i) {
        Object& element = ElementObjectIn(i);
        // Shift may have switched the first element off. From here the slot's own state decides
        // whether its element shows.
        element.setActive(true);
        element.setLocalScale(m_initialScale);
        element.setLocalPosition(Vec3(0));
        m_saleElementsArray[i]->setActive(collected + i + 1 <= sale().totalSteps());
    }
}

} // namespace rummage
