/*
 * Draws the star sale from the manager and the saved record, and drives its own animations frame
 * by frame. Showing picks between a running and an expired look, builds the cards, and starts a
 * small state machine that each update advances: a short wait, the screen fade, the catch-up of
 * progress, then rest. A completed purchase moves that machine into its unlocking state. The two
 * card animations share one index and one timer, so they can't run together. The exit and close
 * buttons go through TryClosePopup, which settles an event that has ended before the window
 * closes.
 */
#include "features/sales/offers/star/StarSalePopup.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/Fader.h"
#include "base/Easing.h"
#include "economy/overlays/FeedbackManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Checked.h"
#include "features/events/common/Countdown.h"
#include "features/sales/offers/star/StarSaleCard.h"
#include "features/sales/offers/star/StarSaleManager.h"
#include "home/MainScreen.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "store/StoreManager.h"
#include "store/purchases/PurchaseHelper.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = StarSaleStatus;

StarSaleManager& Sale()
{
    return StarSaleManager::instance();
}

ProfileStarSale& Saved()
{
    return Profile::instance().starSale();
}

} // namespace

void StarSalePopup::OnInit()
{
    m_cardsContainer = Bind("CardsContainer");
    m_scroll = Bind<ScrollView>("CardsScroll");
    m_countdown = Bind<Countdown>("TimerText");
    m_amountText = Bind<Text>("CompleteContainer/PurchasedContainer/AmountText");
    m_tutorial = Bind<TutorialOverlay>("StarSaleTutorialOverlay");
    m_tutorial->Init();
    Bind("ClaimContainer")->setActive(false);
}

void StarSalePopup::OnShow(const Params&)
{
    m_purchaseInProgress = false;
    // Set before anything else is asked of the sale, so that an event running out while the popup
    // is open isn't ended under the cards; OnHide clears it.
    Sale().isPopupCurrentlyActive = true;
    Sale().TryMarkShowedPromotionPopup();
    Bind<Text>("BuyButton/PriceText")->setText(StoreManager::GetFormattedPriceString(Sale().GetCurrentProductId()));
    const int discount = Sale().current().discount;
    Bind("DiscountBadge")->setActive(discount > 0);
    Bind<Text>("DiscountBadge/DiscountText")
        ->setText(StringManager::FormatString("starTierSaleMissionStateDiscount", discount));
    Bind<Text>("SubHeaderTextContainer")
        ->setText(StringManager::FormatString("starTierSaleMissionStateSubTitle", Sale().GetTotalCoins()));
    ShowBuyOrClaim();

    const bool expired = Sale().isExpired();
    Bind("IncompleteContainer")->setActive(!expired);
    Bind("CompleteContainer")->setActive(expired);
    Bind("CollectTooltip")->setActive(false);
    if (expired) {
        CountCoinsWon();
    } else {
        // Stops a count that an earlier showing may have left unfinished; any negative time means
        // that no count runs.
        m_coinCountTime = -1;
        m_amountText->setText(fmt::format("{}", Sale().GetCoinsToCollect(false)));
        m_soundLoop = SoundEffectManager::Play("StarSaleWindowLoop", {.loop = true});
    }
    if (expired || Sale().status() == Status::EXTENDED) {
        m_countdown->Finish(StringManager::GetString("starTierSaleMissionStateFinished"));
    } else {
        // The time remaining is zero in every status but ACTIVE, so OFFLINE gives no value
        // instead. Otherwise a lost connection would look the same as an event that has run out.
        m_countdown->Follow(
            [] { return Sale().status() == Status::OFFLINE ? std::nullopt : std::optional(Sale().timeRemaining()); },
            [this] { OnEventEnded(); });
    }
    // Expired without being EXTENDED means that no reminder is owed, so there is no ladder to
    // build. The popup goes straight to rest and skips the entry states, while the coin count runs
    // on its own timer.
    if (expired && Sale().status() != Status::EXTENDED) {
        ClearCards();
        return SetState(State::IDLE);
    }
    PopulateCards();
    // Records the highest claimable tier as seen, which is what the home button's dot is judged
    // against. It has to be saved on showing, or the dot would stay after the player has looked.
    Saved().lastNotificationTier = Sale().GetCurrentClaimableTier();
    Profile::Save();
    SetState(State::INITIAL);
}

// Leaves three looks: claim after a purchase, buy before one, and neither when an expired event
// has no reached tier left unclaimed. Called again from OnEventEnded, because expiry alone can
// take the buy button away.
void StarSalePopup::ShowBuyOrClaim()
{
    // An event that has ended with no tier reached leaves nothing that the promotion would unlock.
    const bool nothingToUnlock = Sale().isExpired() && !Sale().HasUnclaimedRewards();
    Bind("BuyContainer")->setActive(!Saved().boughtPromotion && !nothingToUnlock);
    Bind("ClaimContainer")->setActive(Saved().boughtPromotion);
}

void StarSalePopup::CountCoinsWon()
{
    StopLoop();
    // Played twice in the first showing of the popup, and once in later ones.
    auto again = [this](SoundEffect&) {
        // The first playback's callback raises the count to 1 and plays the sound again, this time
        // without a callback, so the chain stops there. In a later showing the count becomes 2 and
        // nothing follows.
        if (++m_scoreLoopEffectCount <= 1)
            SoundEffectManager::Play("StarSaleScoreLoop");
    };
    SoundEffectManager::Play("StarSaleScoreLoop", {.callback = {this, std::move(again)}});
    // Counts every reached tier, claimed or not, while the tooltip at the end names the unclaimed
    // part. With reached tiers of 100 and 200 coins and the first claimed, the text climbs to 300
    // and the tooltip says 200.
    m_coinCountTarget = Sale().GetCoinsToCollect(false);
    m_coinCountTime = 0;
    m_amountText->setText("0");
}

void StarSalePopup::OnEventEnded()
{
    // The event has ended under the open popup: it turns to the look that it opens with after the event, the coins
    // won and, for a reminder, the ladder to claim from; the event itself ends once the popup has closed.
    Sale().RefreshStatus();
    m_countdown->Finish(StringManager::GetString("starTierSaleMissionStateFinished"));
    Bind("IncompleteContainer")->setActive(false);
    Bind("CompleteContainer")->setActive(true);
    ShowBuyOrClaim();
    CountCoinsWon();
    // Without a reminder there is nothing left to claim, so the cards go, along with both pending
    // animations: ClearCards drops the entry one, and the purchase one is dropped here. An
    // EXTENDED event keeps its cards and its current state.
    if (Sale().status() != Status::EXTENDED) {
        ClearCards();
        m_hasPendingPromotionPurchasedAnimation = false;
        SetState(State::IDLE);
    }
}

void StarSalePopup::OnHide()
{
    Sale().isPopupCurrentlyActive = false;
    StopLoop();
    m_hasPendingEntryProgressAnimation = m_hasPendingPromotionPurchasedAnimation = false;
    HideAllCardTooltips();
}

void StarSalePopup::StopLoop()
{
    SoundEffect::Clear(m_soundLoop);
}

void StarSalePopup::ClearCards()
{
    for (const Ref<StarSaleCard>& card : m_cards) {
        if (card)
            card->object().Destroy();
    }
    m_cards.clear();
    m_hasPendingEntryProgressAnimation = false;
}

// Builds the cards as they stood at the last look and leaves the difference to the state machine.
// With targets 10, 20 and 30, 12 stars then and 25 now, the first card is filled at once, and the
// second and third wait for the entry animation.
void StarSalePopup::PopulateCards()
{
    ClearCards();
    const ProfileStarSale& saved = Saved();
    const int current = saved.currentStars;
    const int previous = saved.previousStars;
    // Kept apart from the save, which is moved on to the current stars at the end of this method.
    // The entry animation and the scroll still need the older number.
    m_previousStarsAtPopupOpen = previous;
    const StarSaleEngagementData& data = Sale().current();
    bool isBehind = false;
    for (size_t i = 0; i < data.tierCount(); ++i) {
        Ref<StarSaleCard> card = Templates::Instantiate<StarSaleCard>(CARD_TEMPLATE, *m_cardsContainer);
        card->object().setName(fmt::format("{}{}", CARD_TEMPLATE, i + 1));
        const int target = data.tiersTarget[i];
        const bool claimed = i < saved.rewardsClaimed.size() && saved.rewardsClaimed[i];
        card->Init(static_cast<int>(i), previous, target, StarSaleManager::GetCoinsAmount(data.tiersRewards[i]),
            saved.boughtPromotion, claimed);
        card->SetOnCardPressedCallback({this, &StarSalePopup::HideAllCardTooltips});
        if (current >= target && previous >= target)
            card->SetProgress(target, false);
        isBehind = isBehind || previous < target;
        m_cards.push_back(card);
    }
    // Needs both a change in stars and a card that wasn't full before. Once the last look was past
    // the top target, more stars animate nothing.
    if (previous != current && isBehind) {
        m_entryProgressCurrentStars = current;
        m_hasPendingEntryProgressAnimation = true;
    }
    // Written after the cards have been built from the old value. From here the progress counts as
    // seen, even if the popup closes before the animation has played.
    Saved().previousStars = current;
    Profile::Save();
}

// Every change of state restarts the timer, so the delays in UpdateStateMachine are measured from
// entry into their own state.
void StarSalePopup::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::FADING_IN: After(0, [this] { ScrollToCard(); }); break;
    case State::ANIMATING_PROGRESS:
        m_cardIndex = 0;
        // Starting with a full delay on the timer makes the first card move on the next update
        // instead of 0.45 seconds later.
        m_cardStepTimer = ENTRY_PROGRESS_CARD_STEP_DELAY;
        break;
    case State::ANIMATING_PROMOTION_PURCHASED:
        m_cardIndex = 0;
        m_cardStepTimer = PROMOTION_PURCHASED_CARD_STEP_DELAY;
        break;
    case State::IDLE:
        // Rest is reached after the entry animation, so the tutorial doesn't cover it. The flag is
        // saved at once, which makes this a single automatic showing; a reminder neither shows the
        // tutorial nor uses it up.
        if (!Saved().tutorialShown && Sale().status() != Status::EXTENDED) {
            m_tutorial->object().setActive(true);
            m_tutorial->Animate();
            Saved().tutorialShown = true;
            Profile::Save();
        }
        break;
    default: break;
    }
}

void StarSalePopup::OnUpdate()
{
    m_timer += Time::unscaledDeltaTime();
    UpdateStateMachine();
    UpdateCoinCount();
    // Any movement of the list hides the tooltips, and takes its click from the press that began it.
    const bool isScrolling = m_scroll->isMoving();
    // Acts on the frame in which movement begins, not on each frame of it.
    if (isScrolling && !m_wasScrolling) {
        HideAllCardTooltips();
        for (const Ref<StarSaleCard>& card : m_cards)
            card->OnDragged();
    }
    m_wasScrolling = isScrolling;
    ClickOnBackKey("ExitButton");
}

void StarSalePopup::UpdateStateMachine()
{
    switch (m_state) {
    case State::INITIAL:
        if (m_timer >= ENTRY_PROGRESS_ANIMATION_DELAY)
            SetState(State::FADING_IN);
        break;
    case State::FADING_IN:
        // Waits for a fade still in progress so that the opening sound and the animation aren't
        // spent behind it. The fader may not exist, which counts as no fade.
        if (Fader::IsAlive() && Fader::instance().animating())
            break;
        SoundEffectManager::Play("StarSaleWindowIn");
        SetState(m_hasPendingEntryProgressAnimation ? State::WAITING_ENTRY_DELAY : State::IDLE);
        break;
    case State::WAITING_ENTRY_DELAY:
        if (m_timer >= ENTRY_PROGRESS_ANIMATION_DELAY)
            SetState(State::ANIMATING_PROGRESS);
        break;
    case State::ANIMATING_PROGRESS:
        if (!m_hasPendingEntryProgressAnimation)
            return SetState(State::IDLE);
        // Cards that were full at the last look are passed over at no cost.
        StepCards(ENTRY_PROGRESS_CARD_STEP_DELAY, [this](StarSaleCard& card) {
            if (card.requiredStars() <= m_previousStarsAtPopupOpen)
                return false;
            card.SetProgress(m_entryProgressCurrentStars);
            return true;
        });
        if (m_cardIndex >= m_cards.size()) {
            m_hasPendingEntryProgressAnimation = false;
            SetState(State::IDLE);
        }
        break;
    case State::ANIMATING_PROMOTION_PURCHASED:
        if (!m_hasPendingPromotionPurchasedAnimation)
            return SetState(State::IDLE);
        StepCards(PROMOTION_PURCHASED_CARD_STEP_DELAY, [](StarSaleCard& card) {
            card.SetPromotionPurchased(true);
            return true;
        });
        if (m_cardIndex >= m_cards.size()) {
            m_hasPendingPromotionPurchasedAnimation = false;
            SetState(State::IDLE);
        }
        break;
    case State::IDLE: break;
    }
}

// Hands the cards to the step in order, one per delay. A step that returns false passes its card
// over without using up a delay, and the loop goes on to the next. A long frame catches up: with a
// delay of 0.15, 0.3 seconds on the timer moves two cards.
void StarSalePopup::StepCards(float delay, const std::function<bool(StarSaleCard&)>& step)
{
    m_cardStepTimer += Time::unscaledDeltaTime();
    while (m_cardStepTimer >= delay && m_cardIndex < m_cards.size()) {
        m_cardStepTimer -= delay;
        while (m_cardIndex < m_cards.size() && !step(*m_cards[m_cardIndex]))
            ++m_cardIndex;
        // Moves past the card just handled. If the step refused all the remaining cards, the index
        // ends one beyond the size, which is why callers compare with >= and not ==.
        ++m_cardIndex;
    }
}

void StarSalePopup::UpdateCoinCount()
{
    if (m_coinCountTime < 0)
        return;
    m_coinCountTime += Time::unscaledDeltaTime();
    // Held at the duration so that a late frame doesn't run the easing past its end. The
    // exponential curve starts slowly and does most of its climbing near the finish.
    const float t = std::min(m_coinCountTime, COINS_AMOUNT_ANIMATION_DURATION);
    const float p = Easing::Apply(0.f, 1.f, t, COINS_AMOUNT_ANIMATION_DURATION, Easing::IN_EXPONENTIAL);
    m_amountText->setText(fmt::format("{}", static_cast<int>(RoundHalfEven(p * m_coinCountTarget))));
    if (m_coinCountTime < COINS_AMOUNT_ANIMATION_DURATION)
        return;
    m_coinCountTime = -1;
    Bind<Text>("CollectTooltip/Label")
        ->setText(StringManager::FormatString("starTierSaleMissionStateCollectNow", Sale().GetCoinsToCollect(true)));
    Bind("CollectTooltip")->setActive(true);
}

void StarSalePopup::HideAllCardTooltips()
{
    for (const Ref<StarSaleCard>& card : m_cards)
        card->HideTooltips();
}

void StarSalePopup::ScrollToCard()
{
    if (Sale().status() == Status::EXTENDED) {
        // A reminder centres the middle of the unclaimed cards, so that as many as possible
        // surround it. For indexes 1, 2 and 3 the pick is 3 / 2 = 1, which is index 2; for an even
        // number it is the later of the middle two.
        std::vector<size_t> unclaimed;
        const StarSaleEngagementData& data = Sale().current();
        for (size_t i = 0; i < m_cards.size() && i < data.tierCount(); ++i) {
            if (Saved().currentStars >= data.tiersTarget[i] && !Saved().rewardsClaimed[i])
                unclaimed.push_back(i);
        }
        if (!unclaimed.empty())
            ScrollToCard(unclaimed[unclaimed.size() / 2]);
        return;
    }
    // Otherwise the target is the first card that wasn't full at the last look, where the entry
    // animation begins. When that is the very first card, or all were full, the list stays where
    // it is.
    for (size_t i = 0; i < m_cards.size(); ++i) {
        if (m_cards[i]->requiredStars() > m_previousStarsAtPopupOpen) {
            if (i > 0)
                ScrollToCard(i);
            return;
        }
    }
}

void StarSalePopup::ScrollToCard(size_t index)
{
    if (index < m_cards.size())
        m_scroll->CenterOn(*m_cards[index]->object().Get<RectTransform>(), SMOOTH_SCROLL_DURATION);
}

void StarSalePopup::OnButtonClicked(const std::string& name)
{
    // The dimmed background presses "CloseButton".
    if (name == "ExitButton" || name == "CloseButton") {
        TryClosePopup(true);
    } else if (name == "InfoButton") {
        m_tutorial->object().setActive(true);
        m_tutorial->Animate();
    } else if (name == "BuyButton" && !m_purchaseInProgress && !Saved().boughtPromotion) {
        // Blocks a second press until the result arrives; OnPurchaseComplete clears it on success
        // and failure alike.
        m_purchaseInProgress = true;
        PurchaseHelper::Start(Sale().GetCurrentProductId(), Sale().PromotionContext(),
            {this, [this](bool success, const StoreProduct&, const PurchaseContext&) { OnPurchaseComplete(success); }});
    }
}

void StarSalePopup::OnPurchaseComplete(bool success)
{
    // The manager has recorded the promotion already.
    m_purchaseInProgress = false;
    // Success alone isn't enough: the saved record must also show the promotion as bought before
    // the cards unlock.
    if (!success || !Saved().boughtPromotion)
        return;
    Bind("BuyContainer")->setActive(false);
    Bind("ClaimContainer")->setActive(true);
    m_hasPendingPromotionPurchasedAnimation = true;
    // Works with an emptied ladder too: with no cards the index is already at the end, and the
    // state falls back to rest on the next update.
    SetState(State::ANIMATING_PROMOTION_PURCHASED);
}

// Returns true when the last offer has been opened and the closing must wait for its answer.
// Refusing it marks the reminder as seen before trying to close again; without that mark the
// second try would open the offer once more. Any other answer leaves this popup open.
bool StarSalePopup::TryOpenExtendedPopup()
{
    if (Sale().status() != Status::EXTENDED || !Sale().ShouldShowLastChancePopup())
        return false;
    PopupManager::instance().Show("starSaleLastChancePopup", {this, [this](bool canceled, const Params&) {
                                                                  if (!canceled)
                                                                      return;
                                                                  Sale().MarkShowedReminderPopup();
                                                                  TryClosePopup(true);
                                                              }});
    return true;
}

void StarSalePopup::TryClosePopup(bool canceled)
{
    if (TryOpenExtendedPopup())
        return;
    if (Sale().status() == Status::EXTENDED) {
        Sale().MarkShowedReminderPopup();
        if (Saved().boughtPromotion) {
            // The rewards are listed for display before they are claimed, since afterwards nothing
            // would count as unclaimed. A player without the promotion skips this and is granted
            // nothing.
            FeedbackManager::instance().AddToFeedbackList(Sale().GetAllUnclaimedReward());
            Sale().ClaimAllRewards();
        }
        // An older event that held back a new cycle is dismissed, which also starts the current
        // one; otherwise a refresh of the status is enough.
        if (Sale().hasPendingPreviousRewards())
            Sale().DismissPreviousRewards();
        else
            Sale().RefreshStatus();
    }
    CloseWith(canceled);
}

void StarSalePopup::CloseWith(bool canceled)
{
    StopLoop();
    Close(canceled);
    // Comes after the close, and checks for the main screen because the popup doesn't depend on it
    // being there.
    if (MainScreen::IsAlive())
        MainScreen::instance().TryToForceFeedbackSequence();
}

} // namespace rummage
