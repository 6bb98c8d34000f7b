/*
 * Runs the chain sale's popup as a state machine. A tap in IDLE claims or buys the next step; once
 * it is counted, COLLECT, PARTICLES_FLY_TO_BAR, BAR_PROGRESSION, KEY_REACHED and UNLOCK_NEXT play
 * in turn and lead back to IDLE. After the fourth step the bar leads to FINAL_REWARD and
 * COMPLETION instead. ChainSaleManager's count is raised before the animations start, so they only
 * replay a step that is already saved; the final reward is the exception, granted from its
 * overlay.
 */
#include "features/sales/offers/chain/ChainSalePopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/ShareManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "base/Clock.h"
#include "base/Easing.h"
#include "economy/overlays/RewardOverlay.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "features/events/common/Countdown.h"
#include "features/sales/offers/chain/ChainSaleElement.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "features/sales/offers/steps/RewardOverPopups.h"
#include "features/sales/storesales/widgets/SaleTemplates.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = ChainSaleStatus;

/// The side of the shared picture, in pixels.
constexpr int SHARE_PICTURE_SIZE = 1024;

ChainSaleManager& Sale()
{
    return ChainSaleManager::instance();
}

std::string WithoutNoBreaks(std::string text)
{
    // Each pass erases one tag and searches again from the start, ending when none is left. The
    // match is exact, so tags in lower case stay in the text.
    for (const std::string_view tag : {"<NOBR>", "</NOBR>"}) {
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag))
            text.erase(at, tag.size());
    }
    return text;
}

} // namespace

void ChainSalePopup::OnInit()
{
    m_frame = Bind("Frame");
    m_frameAnimator = Bind<Animator>("Frame");
    for (int step = 1; step <= ChainSaleManager::MAX_UI_SLOTS; ++step)
        m_saleElements[step - 1] = Bind<ChainSaleElement>(fmt::format("ChainSaleElement0{}", step));
    for (int key = 1; key <= KEYS; ++key)
        m_progressionKeys[key - 1] = Bind(fmt::format("Key0{}", key));
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_progressHighlight = Bind("ProgressFill/Highlight");
    m_particles = Bind("ChainSaleParticles");
    m_countdown = Bind<Countdown>("TimerText");
    // These clip lengths are read once here; OnUpdate compares m_timer with them to know when a
    // state's animation is over.
    m_completionDuration = m_frameAnimator->LengthOf("ChainSaleFinalIllustrationTransition");
    m_particlesFullDuration = m_particles->Get<Animator>()->LengthOf("ChainSaleParticlesFlying");
    m_keyReachedDuration = m_progressionKeys[0]->Get<Animator>()->LengthOf("ChainSaleKeyProgressBarOut");
    SetProgress(static_cast<float>(Sale().itemsCollected()));
}

void ChainSalePopup::OnShow(const Params& params)
{
    m_isFromMapIcon = params.Get<bool>("isFromMapIcon");
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object(
            {{"uiType", "popup"}, {"uiName", name()}, {"uiLocation", ScreenManager::instance().currentScreenName()}}));
    // This comes before the elements' Init, which reads the products and rewards from the current
    // template.
    Sale().RefreshTemplate(true);
    // Kept so that isShownSaleSelling can tell this edition from a later one that becomes current
    // while the popup is open.
    m_shownSale = Sale().currentSale() ? Sale().currentSale()->id : "";
    // The edition on view counts down, also once its steps are all taken; its end closes the popup.
    const CatalogueSale* shown = Sale().currentSale();
    // The end is copied into the lambda, so the countdown stays with this edition even if the
    // manager moves on to another sale.
    const std::optional<DateTime> end = shown ? std::optional(shown->endTime) : std::nullopt;
    m_countdown->Follow(
        [end] { return end && Clock::isReady() ? std::optional(*end - Clock::utcNow()) : std::nullopt; });
    for (int step = 1; step <= ChainSaleManager::MAX_UI_SLOTS; ++step)
        m_saleElements[step - 1]->Init({this, &ChainSalePopup::OnElementClicked}, step);
    Bind("ShareIconIOS")->setActive(false);
    Bind("ShareIconAndroid")->setActive(true);
    RefreshKeys();
    SetProgress(static_cast<float>(Sale().itemsCollected()));
    const std::vector<Reward> final = Sale().GetRewards(ChainSaleManager::MAX_ITEMS_INCLUDING_FINAL);
    // An empty draw leaves the label blank; otherwise it shows the amount of the first reward
    // only.
    Bind<Text>("ProgressBar/AmountText")->setText(final.empty() ? "" : fmt::format("{}", final.front().amount));
    m_particles->setActive(false);
    // Shown again after a kill that came before the final reward was claimed, it offers that reward again.
    SetState(Sale().itemsCollected() == ChainSaleManager::MAX_UI_SLOTS ? State::FINAL_REWARD : State::IDLE);
}

void ChainSalePopup::RefreshKeys()
{
    // A key is visible until its step is collected: with two steps taken, keys 1 and 2 are gone.
    for (int key = 1; key <= KEYS; ++key)
        m_progressionKeys[key - 1]->setActive(Sale().itemsCollected() < key);
}

void ChainSalePopup::SetProgress(float amount)
{
    // Three steps fill 0.75 of the bar. The final reward raises the count to five, and the limit
    // keeps the bar at full.
    const float filled = std::min(amount, float{ChainSaleManager::MAX_UI_SLOTS}) / ChainSaleManager::MAX_UI_SLOTS;
    m_progressFill->setFillAmount(filled);
    // The highlight rides the fill's end, where the collected step's sparks land.
    m_progressHighlight->Get<RectTransform>()->AnchorTo(HORIZONTAL, filled);
}

ChainSaleElement* ChainSalePopup::ElementOf(int saleNum) const
{
    // Null for step 5, which has no element, and for step 0, when nothing has been collected.
    return saleNum >= 1 && saleNum <= ChainSaleManager::MAX_UI_SLOTS ? m_saleElements[saleNum - 1].get() : nullptr;
}

bool ChainSalePopup::isShownSaleSelling() const
{
    return Sale().status() == Status::ACTIVE && Sale().currentSale() && Sale().currentSale()->id == m_shownSale;
}

bool ChainSalePopup::isBlocked() const
{
    return PurchaseLoadingOverlay::showing() || (BusyOverlay::IsAlive() && BusyOverlay::instance().showing());
}

void ChainSalePopup::SetState(State state)
{
    m_state = state;
    // Each state's waits count from its own entry, so the timer restarts before the state's work
    // begins.
    m_timer = 0;
    switch (state) {
    case State::IDLE:
        for (const Ref<ChainSaleElement>& element : m_saleElements)
            element->Refresh();
        break;
    case State::COLLECT: EnterCollect(); break;
    case State::PARTICLES_FLY_TO_BAR: EnterParticlesFlyToBar(); break;
    case State::BAR_PROGRESSION: break;
    case State::KEY_REACHED:
        // Key n belongs to step n, so the count that has just gone up names the key to play.
        if (const int key = Sale().itemsCollected(); key >= 1 && key <= KEYS) {
            m_progressionKeys[key - 1]->Get<Animator>()->Play("ChainSaleKeyProgressBarOut");
            SoundEffectManager::Play("chainSaleKeyIn");
        }
        break;
    case State::UNLOCK_NEXT:
        // The key's way out has finished playing by now, so the key can be switched off.
        RefreshKeys();
        if (ChainSaleElement* next = ElementOf(Sale().itemsCollected() + 1)) {
            SoundEffectManager::Play("chainSaleKeyOpen");
            next->AnimateUnlocked();
        }
        break;
    case State::FINAL_REWARD: EnterFinalReward(); break;
    case State::COMPLETION:
        SoundEffectManager::Play("chainSaleComplete");
        m_frameAnimator->Play("ChainSaleFinalIllustrationTransition");
        break;
    }
}

void ChainSalePopup::EnterCollect()
{
    SoundEffectManager::Play("chainSaleFlip");
    // The count must be 1 to 4 here, or ElementOf gives null. Both ways into COLLECT ensure it, as
    // they come after a step from an element has been counted.
    ChainSaleElement& collected = *ElementOf(Sale().itemsCollected());
    // Subscribed before the animation starts, so that its event cannot be missed, and released at
    // that event, so that an element's next collection does not answer twice.
    collected.OnCollecteAnimTriggered.Subscribe(this, [this, &collected] {
        collected.OnCollecteAnimTriggered.Unsubscribe(this);
        SetState(State::PARTICLES_FLY_TO_BAR);
    });
    collected.AnimateCollected();
    m_rewardFeedback = RewardReceiveFeedback::Create(collected.object());
    m_rewardFeedback->Animate(collected.allRewards(), {this, [this] {
                                                           if (m_rewardFeedback)
                                                               m_rewardFeedback->object().Destroy();
                                                       }});
}

void ChainSalePopup::EnterParticlesFlyToBar()
{
    SoundEffectManager::Play("chainSaleSparkle");
    // Cleared for each flight, so that UpdateParticles starts the bar once per step.
    m_progressionStarted = false;
    // The start is stored because the particles' own position changes during the flight, while the
    // easing needs a fixed origin.
    m_startParticlesPosition = ElementOf(Sale().itemsCollected())->object().position();
    m_particles->setPosition(m_startParticlesPosition);
    const bool fromTheRight = m_startParticlesPosition.x > m_progressFill->object().position().x;
    Bind("UIParticlesRight")->setActive(fromTheRight);
    Bind("UIParticlesLeft")->setActive(!fromTheRight);
    m_particles->setActive(true);
}

void ChainSalePopup::EnterFinalReward()
{
    SoundEffectManager::Play("chainSalePrize");
    if (Sale().itemsCollected() < ChainSaleManager::MAX_UI_SLOTS || !MainScreen::IsAlive())
        return;
    // The overlay only shows the reward: it is granted and counted in one save at the tap.
    const std::vector<Reward> rewards = Sale().GetRewards(ChainSaleManager::MAX_ITEMS_INCLUDING_FINAL);
    // Rewards and parameters are copied into the claim callback, so the tap grants the very draw
    // on show, with the parameters as they stood when the overlay opened.
    const Json parameters = Sale().SaleParameters(ChainSaleManager::MAX_ITEMS_INCLUDING_FINAL);
    PlayRewardOverPopups(MainScreen::instance(), rewards,
        {.rewardName = std::string(ChainSaleManager::REWARD_PREFIX),
            .endCallback = {this, [this](const std::string&) { SetState(State::COMPLETION); }},
            .executeCBBeforeFeedback = true,
            .onlyVisual = true,
            .afterClaimCallback = {this, [rewards, parameters] { Sale().ClaimDrawn(rewards, parameters); }}});
}

void ChainSalePopup::OnUpdate()
{
    // The back key and the end of the sale wait while a purchase, a busy overlay or a full-screen
    // ad is up. The run-out is tested every frame, so a close that was refused is tried again.
    if (!isBlocked() && !AdvertisingManager::instance().fullScreenAdShowing()) {
        ClickOnBackKey();
        // A sale that ends under the popup closes it, once the popup may close.
        if (m_countdown->hasRunOut())
            OnClick("CloseButton");
    }
    m_timer += Time::unscaledDeltaTime();
    // Called in every state, because the bar starts moving during the particles' flight and
    // carries on after it.
    UpdateBar();
    switch (m_state) {
    case State::PARTICLES_FLY_TO_BAR: UpdateParticles(); break;
    case State::BAR_PROGRESSION:
        // The bar began m_startProgressionOffset before the flight's planned end, so only the rest
        // of its duration is waited for: of 0.5 seconds with an offset of 0.2, that would be 0.3.
        if (m_timer >= PROGRESS_BAR_ANIM_DURATION - m_startProgressionOffset) {
            const bool isLast = Sale().itemsCollected() == ChainSaleManager::MAX_UI_SLOTS;
            SetState(isLast ? State::FINAL_REWARD : State::KEY_REACHED);
        }
        break;
    case State::KEY_REACHED:
        if (m_timer >= m_keyReachedDuration)
            SetState(State::UNLOCK_NEXT);
        break;
    case State::UNLOCK_NEXT:
        // The first element's clip length stands for whichever element is being unlocked.
        if (m_timer >= m_saleElements[0]->unlockDuration()) {
            const bool isLast = Sale().itemsCollected() == ChainSaleManager::MAX_UI_SLOTS;
            SetState(isLast ? State::FINAL_REWARD : State::IDLE);
        }
        break;
    case State::COMPLETION:
        if (m_timer >= m_completionDuration)
            SetState(State::IDLE);
        break;
    // IDLE, COLLECT and FINAL_REWARD are not left by time: a tap, an animation event or the reward
    // overlay's callback moves them on.
    default: break;
    }
}

void ChainSalePopup::UpdateParticles()
{
    // Worked out anew each frame, because the highlight moves with the bar while the particles are
    // still flying.
    const Vec3 end = m_progressHighlight->position() + OFFSET_PARTICLES_END_POSITION;
    m_particles->setPosition(Easing::Apply(m_startParticlesPosition, end, m_timer,
        m_particlesFullDuration - OFFSET_FLYING_BEFORE_PARTICLES_ENDED, Easing::LINEAR));
    // The bar's start and the flight's end are separate branches, so even after one very long
    // frame the bar is started first and the state changes a frame later.
    if (m_timer >= m_particlesFullDuration - m_startProgressionOffset && !m_progressionStarted) {
        m_progressionStarted = true;
        m_barTime = 0;
    } else if (m_timer >= m_particlesFullDuration) {
        m_particles->setActive(false);
        SetState(State::BAR_PROGRESSION);
    }
}

void ChainSalePopup::UpdateBar()
{
    // A negative time means that the bar is at rest.
    if (m_barTime < 0)
        return;
    const float to = static_cast<float>(Sale().itemsCollected());
    m_barTime += Time::deltaTime();
    if (m_barTime >= 1) {
        SetProgress(to);
        m_barTime = -1;
        return;
    }
    // The count already includes the new step, so the bar runs from one step below it: with two
    // collected, from a quarter to a half. After one second UpdateBar sets the exact value and
    // stops.
    SetProgress(Easing::Apply(to - 1, to, m_barTime, PROGRESS_BAR_ANIM_DURATION, Easing::IN_CUBIC));
}

void ChainSalePopup::OnElementClicked(const std::string& product, bool isIAP, int saleNum)
{
    // A popup left open past the end of its sale takes and sells nothing of the next one.
    if (m_state != State::IDLE || PurchaseLoadingOverlay::showing() || !isShownSaleSelling())
        return;
    if (isIAP) {
        // A product that the store does not know makes the tap do nothing.
        if (StoreManager::FindProduct(product))
            BuyStep(product, saleNum);
        return;
    }
    // Claim returns false when the step is not next or its draw is empty; the popup then stays in
    // IDLE and the step can be tapped again.
    if (Sale().Claim(saleNum, Sale().SaleParameters(saleNum)))
        SetState(State::COLLECT);
}

void ChainSalePopup::BuyStep(const std::string& product, int saleNum)
{
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", name()}, {"uiName", product}}));
    const std::string source = m_isFromMapIcon ? "mapIcon" : ScreenManager::instance().currentScreenName();
    // Built before the purchase starts, so the time left is that of the tap and not of the store's
    // answer.
    Json analytics = Sale().SaleParameters(saleNum);
    analytics.Set("saleTimeLeft", Sale().timeRemaining().totalMinutes()).Set("transactionSource", source);
    PurchaseHelper::Start(product, Json::Object({{"analytics", analytics}}),
        {this, [this, saleNum](bool success, const StoreProduct&, const PurchaseContext&) {
             // The manager has credited the step already, unless its sale has ended since.
             if (success && m_state == State::IDLE && Sale().itemsCollected() == saleNum)
                 SetState(State::COLLECT);
         }});
}

void ChainSalePopup::OnButtonClicked(const std::string& name)
{
    // Sharing does not depend on the popup's state, so it is handled before the tests for closing.
    if (name == "ShareButton")
        return Share();
    // In the other states a collected step is still playing out or the final reward is waiting for
    // its tap, so closing is refused until IDLE or COMPLETION.
    if (name != "CloseButton" || (m_state != State::IDLE && m_state != State::COMPLETION) || isBlocked()
        || !m_frame->isActive())
        return;
    Close(true);
    if (MainScreen::IsAlive())
        MainScreen::instance().TryToForceFeedbackSequence();
}

void ChainSalePopup::Share()
{
    const CatalogueSale* sale = Sale().currentSale();
    // Once the shown edition has ended there is nothing to share, even if another one is running.
    if (!sale || !isShownSaleSelling())
        return;
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiName", "chainSaleShare"}, {"uiLocation", name()}}));
    const std::string message
        = WithoutNoBreaks(StringManager::FormatString(sale->shareStringKey, Sale().LinkToShare()));
    const Ref<Object> picture = InstantiateSaleTemplate(sale->shareImagePath, object());
    if (!picture)
        return;
    // The picture has only just been created, so it is laid out here before the capture that
    // follows at once.
    Layout::Update();
    const std::optional<Bitmap> bitmap = Renderer::Capture(*picture, {SHARE_PICTURE_SIZE, SHARE_PICTURE_SIZE});
    // The picture exists only for the capture and is removed whether or not a bitmap came back;
    // without one nothing is shared.
    picture->setActive(false);
    picture->Destroy();
    if (bitmap)
        ShareManager::ShareImage(message, *bitmap, this, {});
}

} // namespace rummage
