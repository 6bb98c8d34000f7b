/*
 * Runs a board on which saved pearls buy slots. OnShow rebuilds the display from the manager and
 * the saved entry. A tap reaches OnElementClicked, which claims at once; PlayPurchase then brings
 * the display up to date in steps: card, lock, row bar, row present, chest. m_isAnimating is set
 * before that coroutine starts and cleared at its end, or in ShowChestRewardOverlay after the last
 * purchase, so taps in between are dropped. OnUpdate starts a pending tutorial and watches for the
 * event's end. Leaving starts in TryClosePopup, which may put the reminder in between.
 */
#include "features/events/challenges/pearl/PearlChallengeRedesignPopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/Input.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignElement.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"
#include "features/events/common/Countdown.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/events/ProfileChallenges.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Manager = PearlChallengeRedesignManager;
using Status = PearlChallengeStatus;

// The header sizes m_rows at 6 and m_elements at 18 by hand. If the manager's constants grow, the
// loops here would run past those arrays, so change both together.
constexpr int ROWS = Manager::NUMBER_OF_ROWS;
constexpr int PER_ROW = Manager::NUMBER_OF_PURCHASES_EACH_ROW;
/// The purchases that open each lock: the second card, the third card, the chest.
constexpr std::array<int, 3> LOCK_OPENS_AT{
    Manager::UNLOCK_KEYS_PRICE_PROGRESS_CARD_2, Manager::UNLOCK_KEYS_PRICE_PROGRESS_CARD_3, Manager::MAX_PURCHASES};
constexpr std::string_view CHEST_OVERLAY = "RewardOverlayPearlChallengeChest";
/// The longest that a row's prize holds the board.
constexpr float ROW_REWARD_SECONDS = 2.5f;

Manager& pearls()
{
    return Manager::instance();
}

// The format arrives at run time, hence fmt::runtime: a malformed one throws here instead of
// failing to compile. "Card{:02}" with 1 gives "Card01".
std::string Numbered(std::string_view format, int number)
{
    return fmt::format(fmt::runtime(format), number);
}

} // namespace

void PearlChallengeRedesignPopup::OnInit()
{
    // Slots count from zero and object names from one, so slot 0 binds Card01 and slot 17 binds
    // Card18.
    for (int slot = 0; slot < Manager::MAX_PURCHASES; ++slot)
        m_elements[slot] = Bind<PearlChallengeRedesignElement>(Numbered("Card{:02}", slot + 1));
    for (int row = 0; row < ROWS; ++row) {
        const Ref<Object> container = Bind(Numbered("ProgressContainer{:02}", row + 1));
        ProgressRow& shown = m_rows[row];
        shown.fill = container->Find("ProgressBar/Fill")->Get<Graphic>();
        shown.text = container->Find("ProgressText")->Get<Text>();
        shown.presentIcon = container->Find("PresentIcon");
        shown.presentIconOpen = container->Find("PresentIconOpen");
        shown.tooltip = container->Find("TooltipRewards");
        shown.feedbackContainer = container->Find("RewardFeedbackContainer");
        // The handler looks the row up by index at the moment of the tap, and ignores taps while a
        // purchase plays or the busy overlay shows.
        shown.presentIcon->Get<Button>()->OnClick.Subscribe(this, [this, row] {
            if (!isBusy())
                m_rows[row].tooltip->Get<TooltipRewards>()->Animate();
        });
    }
    m_locks = {Bind("ProgressCard02/LockedContainer"), Bind("ProgressCard03/LockedContainer"),
        Bind("ChestContainer/LockedContainer")};
    m_scrollView = Bind<ScrollView>("ScrollView");
    m_tutorialOverlay = Bind<TutorialOverlay>("PearlChallengeTutorialOverlay");
    m_tutorialOverlay->Init();
    m_extendedTooltip = Bind("TimerContainer/Tooltip");
    m_chestTooltip = Bind("ChestContainer/TooltipRewards");
}

void PearlChallengeRedesignPopup::OnShow(const Params&)
{
    pearls().isPopupCurrentlyActive = true;
    SoundEffectManager::Play("pearlChallengeIdle", {.loop = true});
    AnalyticsManager::ReportEvent("uiInteraction", Json::Object({{"uiType", "popup"}, {"uiName", name()}}));
    // Locks, cards and rows are set from the purchase count on each showing, so nothing left by an
    // earlier showing carries over.
    ShowLocks();
    const int bought = pearls().purchasedCount();
    for (int slot = 0; slot < Manager::MAX_PURCHASES; ++slot) {
        m_elements[slot]->Init(
            [this](auto& element, int saleNum, bool isLocked) { OnElementClicked(element, saleNum, isLocked); }, slot,
            Manager::entry().itemsPurchased[slot], pearls().isSlotLocked(slot));
    }
    RefreshWallet();
    RefreshProgressRows();
    RefreshLockedTexts();
    // Must come before the extended tooltip is set, because that line reads m_shownStatus, which
    // RefreshPhase stores.
    RefreshPhase();
    m_extendedTooltip->setActive(m_shownStatus == Status::EXTENDED && pearls().canPurchaseAtLeastOneItem());
    m_chestTooltip->Get<TooltipRewards>()->Init(pearls().GetFinalRewards());
    Bind("ChestTopOpen")->setActive(bought == Manager::MAX_PURCHASES);
    Bind("ChestTop")->setActive(bought < Manager::MAX_PURCHASES);

    ProfilePearlChallengeRedesign& saved = Manager::entry();
    // The overlay's flag is saved as soon as it is queued. The scroll tutorial is queued alone
    // just when the overlay was shown before; on a first visit the overlay's own callback starts
    // it.
    if (!saved.isTutorialShown) {
        saved.isTutorialShown = true;
        Profile::Save();
        m_pendingTutorial = PendingTutorial::OVERLAY;
    } else if (!saved.isScrollTutorialShown) {
        m_pendingTutorial = PendingTutorial::SCROLL;
    }
}

void PearlChallengeRedesignPopup::OnHide()
{
    SoundEffectManager::Stop();
    pearls().isPopupCurrentlyActive = false;
}

// Wider than m_isAnimating: it also covers the busy overlay, which may not exist yet, hence the
// null check before asking it.
bool PearlChallengeRedesignPopup::isBusy() const
{
    return m_isAnimating || (BusyOverlay::existing() && BusyOverlay::existing()->showing());
}

void PearlChallengeRedesignPopup::OnUpdate()
{
    // Once the popup has come in, and its content has its size.
    if (m_pendingTutorial != PendingTutorial::NONE) {
        // Moves to the far end of the scroll range, so that the later glide to offset 0 has the
        // whole board to cross.
        m_scrollView->setOffset({0, m_scrollView->range().y});
        // The exchange clears the request before acting on it, so the tutorial starts once and not
        // again on the next frame.
        if (std::exchange(m_pendingTutorial, PendingTutorial::NONE) == PendingTutorial::OVERLAY)
            ShowTutorialOverlay();
        else
            StartCoroutine(ShowScrollTutorial());
    }
    if (m_extendedTooltip->isActive() && !Input::touches().empty())
        m_extendedTooltip->setActive(false);
    FollowTheEnd();
    // TakeBack stands last in the condition below, so a back press is not taken here while an ad,
    // a purchase or the tutorial overlay is in front.
    const bool isAdShowing = AdvertisingManager::existing() && AdvertisingManager::existing()->fullScreenAdShowing();
    // The back key puts an open explanation away first.
    if (!isAdShowing && !isBusy() && !m_tutorialOverlay->isActive() && Input::TakeBack())
        OnButtonClicked("ExitButton");
}

void PearlChallengeRedesignPopup::OnButtonClicked(const std::string& name)
{
    if (m_isAnimating || m_tutorialOverlay->isActive())
        return;
    if (name == "ExitButton")
        TryClosePopup(true);
    else if (name == "InfoButton")
        ShowTutorialOverlay();
    else if (name == "ChestContainer")
        m_chestTooltip->Get<TooltipRewards>()->Animate();
}

// Buying

void PearlChallengeRedesignPopup::OnElementClicked(PearlChallengeRedesignElement& element, int saleNum, bool isLocked)
{
    // Claims the slot before any show begins, so the purchase does not depend on the animation
    // finishing. A locked slot, or one that TryToPurchase refuses, opens its tooltip instead.
    if (isBusy() || m_tutorialOverlay->isActive())
        return;
    if (isLocked || !pearls().TryToPurchase(saleNum))
        return ShowOnlyTooltip(element);
    // Set before the claim and the coroutine, which closes the gap in which a second tap could
    // start another purchase.
    m_isAnimating = true;
    SoundEffectManager::Play("pearlChallengeClaim");
    // saleNum counts from zero while GetRewards counts from one: slot 4 asks for rewards 5.
    const std::vector<Reward> shown = pearls().GetRewards(saleNum + 1);
    pearls().Claim(saleNum, "pearlChallengeRedesign",
        Json::Object({{"pearlSpent", Manager::GetSalePrice(saleNum)}, {"transactionSlot", saleNum},
            {"saleId", Manager::entry().startTime.ToString("ddMMyyyy")}, {"saleName", "pearlChallengeRedesign"}}));
    const Ref<RewardReceiveFeedback> feedback = RewardReceiveFeedback::Create(element.object());
    // The callback tests the reference first, since the feedback object may already be gone when
    // the animation reports its end.
    feedback->Animate(shown, {this, [feedback] {
                                  if (feedback)
                                      feedback->object().Destroy();
                              }});
    RefreshWallet();
    StartCoroutine(PlayPurchase(element, saleNum));
}

void PearlChallengeRedesignPopup::ShowOnlyTooltip(PearlChallengeRedesignElement& element)
{
    for (const Ref<PearlChallengeRedesignElement>& other : m_elements) {
        if (other.get() != &element)
            other->HideTooltip();
    }
    element.ShowTooltip();
}

// Plays the show of a purchase that is already claimed. `element` is a reference held across
// suspensions, so the card must outlive the coroutine. A path that ends without clearing
// m_isAnimating would leave the board deaf to taps.
Coroutine PearlChallengeRedesignPopup::PlayPurchase(PearlChallengeRedesignElement& element, int saleNum)
{
    co_await element.AnimateCollected();
    RefreshLockedTexts();
    // Read once and kept for the later steps, so the lock, the row present and the chest are
    // judged by the same count.
    const int bought = pearls().purchasedCount();
    // Equality picks the lock that this very purchase opens. Failing that, the first threshold
    // above the count names the next closed lock, which just tilts as a hint.
    const auto opened = std::ranges::find(LOCK_OPENS_AT, bought);
    if (opened != LOCK_OPENS_AT.end()) {
        const Ref<Object> lock = m_locks[static_cast<size_t>(opened - LOCK_OPENS_AT.begin())];
        if (bought != Manager::MAX_PURCHASES)
            SoundEffectManager::Play("pearlChallengeUnlock");
        // The lock is hidden after its animation has run to the end; hiding it earlier would cut
        // the animation off.
        co_await lock->Get<Animator>()->PlayToEnd("Unlock");
        lock->setActive(false);
    } else if (const auto next = std::ranges::find_if(LOCK_OPENS_AT, [bought](int at) { return bought < at; });
               next != LOCK_OPENS_AT.end()) {
        SoundEffectManager::Play("pearlChallengeLockTilt");
        m_locks[static_cast<size_t>(next - LOCK_OPENS_AT.begin())]->Get<Animator>()->Play("LockedFeedback");
    }

    // Three slots make a row: saleNum 7 gives 7 / 3 = 2, the third row, which the manager knows as
    // row 3. The clamp keeps the index inside m_rows.
    const int rowIndex = std::clamp(saleNum / PER_ROW, 0, ROWS - 1);
    const int inRow = pearls().NumberOfItemsPurchasedInRow(rowIndex + 1);
    co_await FillRow(rowIndex, m_rows[rowIndex].fill->fillAmount(), static_cast<float>(inRow) / PER_ROW);
    // Puts the exact fraction, text and present icon in place once the bar has moved, since
    // FillRow's last frame falls short of its target.
    RefreshProgressRows();
    // Compares what each card shows with what the manager now says, so the cards of a newly opened
    // group unlock together, after the lock has gone.
    for (const Ref<PearlChallengeRedesignElement>& card : m_elements) {
        if (card->locked() && !pearls().isSlotLocked(card->saleNum()))
            card->Unlock();
    }
    if (inRow == PER_ROW || bought == Manager::MAX_PURCHASES)
        co_await ShowRowReward(rowIndex);
    // The last purchase leaves m_isAnimating set; ShowChestRewardOverlay clears it just before it
    // closes the board.
    if (bought == Manager::MAX_PURCHASES)
        ShowChestRewardOverlay();
    else
        m_isAnimating = false;
}

// Moves one bar over half a second of unscaled time, so a changed time scale does not slow it. It
// yields each frame, and the caller waits for it.
Coroutine PearlChallengeRedesignPopup::FillRow(int rowIndex, float from, float to)
{
    Graphic& fill = *m_rows[rowIndex].fill;
    for (float elapsed = 0; elapsed < PROGRESS_FILL_DURATION; elapsed += Time::unscaledDeltaTime()) {
        fill.setFillAmount(FILL_MAX_VALUE * std::lerp(from, to, elapsed / PROGRESS_FILL_DURATION));
        co_await NextFrame();
    }
}

Coroutine PearlChallengeRedesignPopup::ShowRowReward(int rowIndex)
{
    // The row's prize was paid with the purchase that completed it; this only shows it.
    const Ref<RewardReceiveFeedback> feedback = RewardReceiveFeedback::Create(*m_rows[rowIndex].feedbackContainer);
    feedback->Animate(pearls().GetRowRewards(rowIndex + 1));
    // Ends on whichever comes first: the feedback object is gone, its animation has finished, or
    // 2.5 seconds have passed. The limit keeps a long animation from holding the board.
    for (float shown = 0; feedback && feedback->isAnimating() && shown < ROW_REWARD_SECONDS;
         shown += Time::unscaledDeltaTime())
        co_await NextFrame();
    if (feedback)
        feedback->object().Destroy();
}

void PearlChallengeRedesignPopup::ShowChestRewardOverlay()
{
    // Paid with the eighteenth purchase: the overlay only shows it, and the board may close once it is up.
    HomePanel* panel = HomePanel::existing();
    // Without a home panel there is no overlay, but the board still closes, as the prize does not
    // hang on this show.
    if (panel)
        panel->PlayRewardOverlay(CHEST_OVERLAY, pearls().GetFinalRewards(),
            {.rewardName = "pearlRowChest", .endCallback = {}, .showFeedback = false, .onlyVisual = true});
    m_isAnimating = false;
    TryClosePopup(true);
}

// Closing

void PearlChallengeRedesignPopup::TryClosePopup(bool canceled)
{
    // When the reminder opens, the board stays beneath it and OnReminderPopupClosed decides what
    // follows. Otherwise an extended event is marked as reminded before RefreshStatus runs, and
    // the board closes.
    if (TryOpenExtendedPopup())
        return;
    if (pearls().status() == Status::EXTENDED) {
        pearls().MarkShowedReminderPopup();
        pearls().RefreshStatus();
    }
    Close(canceled);
}

bool PearlChallengeRedesignPopup::TryOpenExtendedPopup()
{
    // Both conditions are needed: the time is over, and the pearls still buy at least one item.
    // With too few pearls the board closes without asking.
    if (pearls().status() != Status::EXTENDED || !pearls().canPurchaseAtLeastOneItem())
        return false;
    PopupManager::instance().Show("pearlChallengeRedesignReminder",
        {this, [this](bool canceled, const Params&) { OnReminderPopupClosed(canceled); }});
    return true;
}

void PearlChallengeRedesignPopup::OnReminderPopupClosed(bool canceled)
{
    // Staying arrives as not cancelled and marks nothing, so the next attempt to leave can offer
    // the reminder again. Leaving marks it, refreshes the status and closes the board.
    if (!canceled)
        return;
    pearls().MarkShowedReminderPopup();
    pearls().RefreshStatus();
    Close(true);
}

// Tutorials

void PearlChallengeRedesignPopup::ShowTutorialOverlay()
{
    // The callback checks the saved flag, so opening the overlay again from InfoButton does not
    // replay the scroll.
    m_tutorialOverlay->Animate({this, [this] {
                                    if (!Manager::entry().isScrollTutorialShown)
                                        StartCoroutine(ShowScrollTutorial());
                                }});
}

Coroutine PearlChallengeRedesignPopup::ShowScrollTutorial()
{
    // Saved before the waits and the glide, so a board closed halfway through does not show the
    // scroll again.
    Manager::entry().isScrollTutorialShown = true;
    Profile::Save();
    co_await WaitUnscaledSeconds(SCROLL_TUTORIAL_DELAY);
    co_await WaitUntil([this] { return !m_tutorialOverlay->isActive(); });
    // Read after both waits, so the glide starts from the range as it stands then.
    const float from = m_scrollView->range().y;
    for (float elapsed = 0; elapsed < SCROLL_TO_TOP_DURATION; elapsed += Time::unscaledDeltaTime()) {
        // Runs from the full range down to 0: halfway through the time the eased value is 0.5,
        // which leaves half the offset.
        m_scrollView->setOffset({0, from * (1 - Eased(Ease::IN_OUT_CUBIC, elapsed / SCROLL_TO_TOP_DURATION))});
        co_await NextFrame();
    }
    // The loop stops before the eased value is sure to reach 1, so the exact end is set here.
    m_scrollView->setOffset({0, 0});
}

// The event's end

void PearlChallengeRedesignPopup::FollowTheEnd()
{
    // Acts once per change, because RefreshPhase stores the new status in m_shownStatus and the
    // condition then fails.
    if (pearls().status() == Status::EXTENDED && m_shownStatus != Status::EXTENDED) {
        RefreshPhase();
        m_extendedTooltip->setActive(pearls().canPurchaseAtLeastOneItem());
    }
    // With nothing left to spend, the end waits only for this board to close.
    const bool hasEndedUnder = pearls().status() == Status::ACTIVE && pearls().timeRemaining() <= TimeSpan::ZERO;
    // m_wasRunning limits this to boards that opened with time left, and isBusy holds the closing
    // back until a purchase has played out.
    if (hasEndedUnder && m_wasRunning && !isBusy())
        TryClosePopup(true);
}

// Refreshing

void PearlChallengeRedesignPopup::ShowLocks()
{
    const int bought = pearls().purchasedCount();
    for (size_t lock = 0; lock < m_locks.size(); ++lock) {
        // The comparison is strict, so a count equal to the threshold already hides the lock. The
        // animator is stopped so that a movement from before does not go on.
        m_locks[lock]->setActive(bought < LOCK_OPENS_AT[lock]);
        m_locks[lock]->Get<Animator>()->Stop();
    }
}

void PearlChallengeRedesignPopup::RefreshWallet()
{
    Bind<Text>("WalletAmountText")->setText(std::to_string(Manager::entry().pearlsCollected));
}

void PearlChallengeRedesignPopup::RefreshProgressRows()
{
    for (int row = 0; row < ROWS; ++row) {
        const int bought = pearls().NumberOfItemsPurchasedInRow(row + 1);
        ProgressRow& shown = m_rows[row];
        // Two purchases in a row of three give 2 / 3, about 0.67, and three give a full bar.
        shown.fill->setFillAmount(static_cast<float>(bought) / PER_ROW);
        shown.text->setText(StringManager::FormatString("pearlChallengeRedesignProgressOf", bought, PER_ROW));
        shown.presentIconOpen->setActive(bought == PER_ROW);
        shown.presentIcon->setActive(bought < PER_ROW);
        // A finished row hides the present icon that opens this tooltip, so its contents are not
        // needed any more.
        if (bought < PER_ROW)
            shown.tooltip->Get<TooltipRewards>()->Init(pearls().GetRowRewards(row + 1));
    }
}

void PearlChallengeRedesignPopup::RefreshLockedTexts()
{
    const int bought = pearls().purchasedCount();
    const std::array<std::string_view, 3> texts{
        "ProgressCard02/LockedText", "ProgressCard03/LockedText", "ChestContainer/LockedText"};
    // The total count stands against each threshold, so after seven purchases the chest reads
    // 7/18.
    for (size_t lock = 0; lock < texts.size(); ++lock)
        Bind<Text>(texts[lock])->setText(fmt::format("{}/{}", bought, LOCK_OPENS_AT[lock]));
}

void PearlChallengeRedesignPopup::RefreshPhase()
{
    m_shownStatus = pearls().status();
    // Kept apart from the status because an event can still be ACTIVE with its time used up;
    // FollowTheEnd needs to know which case the board opened in.
    m_wasRunning = m_shownStatus == Status::ACTIVE && pearls().timeRemaining() > TimeSpan::ZERO;
    const bool isExtended = m_shownStatus == Status::EXTENDED;
    const Ref<Countdown> timer = Bind<Countdown>("TimerText");
    if (isExtended)
        timer->Finish(StringManager::GetString("pearlChallengePopupTimerFinished"));
    else
        timer->Follow([] {
            // An offline status yields no time at all, so the countdown is not handed a figure
            // while offline.
            return pearls().status() == Status::OFFLINE ? std::nullopt : std::optional(pearls().timeRemaining());
        });
    const bool isOver = isExtended || m_shownStatus == Status::NON_ACTIVE;
    const std::string info = StringManager::GetString(
        isOver ? "pearlChallengeRedesignEndedTooltipNotEnough" : "pearlChallengeRedesignPopupBody");
    Bind<Text>("InfoText01")->setText(info);
    Bind<Text>("InfoText02")->setText(info);
}

} // namespace rummage
