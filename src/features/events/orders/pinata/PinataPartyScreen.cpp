/*
 * Runs the pinata party screen as a state machine whose steps are timed by m_timer. From IDLE a
 * tap on a pinata opens the break overlay; when it closes, the candies won and the bats paid are
 * saved, and the screen goes through ANIM_IN, PARTICLES_FLY_TO_BAR and PROGRESS_FILL. If the bar
 * reaches its target the gift is granted, and the leftover candies fill the next bar, until
 * nothing more is reached and IDLE returns. Lasting values live in the saved entry, while the
 * members hold copies for drawing and the gift on its way to the player. Leaving can pass through
 * a reminder or a sale, and can end the event.
 */
#include "features/events/orders/pinata/PinataPartyScreen.h"

#include "analytics/AnalyticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "features/events/common/Countdown.h"
#include "features/events/orders/pinata/PinataBreakOverlay.h"
#include "features/events/orders/pinata/PinataItem.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "features/events/orders/pinata/PinataPartyProgress.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/events/ProfilePinataParty.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace rummage {
namespace {

using Status = PinataPartyStatus;

constexpr std::string_view IN_CLIP = "PinataPartyScreenIn";
constexpr float EMPTY_BUFFER_IN_ANIM = 0.6f;

PinataPartyManager& party()
{
    return PinataPartyManager::instance();
}

ProfilePinataParty& saved()
{
    return PinataPartyManager::entry();
}

std::string GiftRewardsId(int number)
{
    return party().GiftRewardsId(number);
}

} // namespace

// Opening

void PinataPartyScreen::OnInit()
{
    EventScreen::OnInit();
    m_animator = object().Get<Animator>();
    m_walletText = Bind<Text>("TopBarPanel/CurrencyWallet/CurrencyAmountText");
    m_timerText = Bind<Text>("TimerText");
    // The party's time while it runs; its words once it is over or in its last chance.
    Bind<Countdown>("TimerText")->Follow([] {
        return party().status() == Status::ACTIVE ? std::optional(party().timeRemaining()) : std::nullopt;
    });
    m_walletTooltip = Bind("TopBarPanel/TooltipCollect");
    m_progress = Bind<PinataPartyEventProgressElement>("TopBarPanel/ProgressBar");
    m_progress->Init();
    m_tracker = Bind<PinataEventRewardsTrackerElement>("RewardsTrackerContainer");
    m_breakOverlay = Bind<PinataBreakOverlay>("PinataBreakOverlay");
    m_breakOverlay->Init();
    // Both clip lengths are measured once here; RunStateFrame compares m_timer with them to move
    // on.
    m_inDuration = m_animator->LengthOf(IN_CLIP);
    m_particlesFlyDuration = m_progress->object().Get<Animator>()->LengthOf("PinatapartyScreenProgressObjectiveFly");
    // Off until OnPinataItemBreakButtonDisabledClicked turns it on for a player short of bats.
    Bind<Button>("TopBarPanel/PlayButton")->setInteractable(false);
    PinataPartyManager::OnWalletAmountUpdated.Subscribe(this, &PinataPartyScreen::RefreshWallet);
    // The items are not created yet when this first runs, which is why RefreshWallet skips empty
    // ones.
    party().setWalletAmount(saved().batsCollected);
}

void PinataPartyScreen::OnLanguageChanged(const std::string&)
{
    if (isActive())
        RefreshWallet();
}

void PinataPartyScreen::RefreshVisual()
{
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "screen"}, {"uiLocation", "pinataParty"}, {"uiName", "PinataParty"}}));
    Log::Info("[Pinata Party] eventID: {}, uiName: {}", "uiInteraction", "PinataParty");
    // Remembers which event is being drawn. IsEventGone compares it with the save to notice that
    // another event has taken its place.
    m_eventStart = saved().startTime;
    m_breakCosts = saved().cachedBatsCost;
    m_candyAmount.clear();
    // Minimums and maximums are paired by index, so lists of different lengths give no ranges at
    // all rather than wrong pairs.
    if (saved().cachedPinataRewardsMin.size() == saved().cachedPinataRewardsMax.size()) {
        for (size_t n = 0; n < saved().cachedPinataRewardsMin.size(); ++n)
            m_candyAmount.push_back({saved().cachedPinataRewardsMin[n], saved().cachedPinataRewardsMax[n]});
    }
    m_tracker->Init([this] { SetPinatasInteractable(!m_tracker->isOpen()); });
    m_progress->Refresh();
    RefreshWallet();
    CreatePinataItems();
    // Hands Play 0.6 seconds as a fraction of the clip: a clip of 2 seconds gives 0.3. The max
    // keeps the fraction at 1 or below for a shorter clip and avoids a division by zero.
    m_animator->Play("In", EMPTY_BUFFER_IN_ANIM / std::max(m_inDuration, EMPTY_BUFFER_IN_ANIM));
    // Has to follow CreatePinataItems, as it compares the costs of the items.
    ShowTutorialHand();
    Bind("TooltipChance")->setActive(party().status() == Status::LAST_CHANCE);
    m_walletTooltip->setActive(false);
    RefreshTimer();
    SetState(State::ARRIVING);
}

void PinataPartyScreen::CreatePinataItems()
{
    for (int n = 1; n <= PinataPartyManager::PINATAS_AMOUNT; ++n) {
        const int* own = TryAt(m_breakCosts, n - 1);
        const int last = m_breakCosts.empty() ? std::numeric_limits<int>::max() : m_breakCosts.back();
        // A pinata with no cost of its own, or with a cost of 0, takes the last cost in the list:
        // with costs 2, 0 and 6 the second costs 6, and so does a fourth. An empty list gives the
        // largest int, a price out of ordinary reach.
        const int price = own && *own != 0 ? *own : last;
        Ref<PinataItem>& item = m_pinataItems[n - 1];
        if (!item) {
            item = Bind<PinataItem>(fmt::format("PinataSelectContainer/Pinata0{}", n));
            item->Init(
                saved().batsCollected, price, n, [this](int num) { OnPinataItemBreakButtonClicked(num); },
                [this] { OnPinataItemBreakButtonDisabledClicked(); });
        }
        item->RefreshUI(saved().batsCollected);
    }
}

void PinataPartyScreen::ShowTutorialHand()
{
    Object& hand = *Bind("TutorialHand");
    hand.setActive(false);
    // The exchange marks the hand as shown while reading the old mark. The mark is set even if the
    // player cannot afford a pinata and the hand stays hidden.
    if (std::exchange(saved().tutorialHandWasShowed, true))
        return;
    const auto cheapest = std::min_element(
        m_pinataItems.begin(), m_pinataItems.end(), [](const Ref<PinataItem>& a, const Ref<PinataItem>& b) {
            return a->getItemBreakCost() < b->getItemBreakCost();
        });
    // Among equal costs min_element returns the first, so the hand goes to the lowest numbered of
    // the cheapest pinatas.
    hand.SetParent((*cheapest)->object());
    const bool affordable = saved().batsCollected >= (*cheapest)->getItemBreakCost();
    hand.setActive(affordable);
    // While the hand points, the exit is hidden; the tap that starts a break brings it back.
    Bind("TopUIContainer/ExitButton")->setActive(!affordable);
    Profile::Save();
}

void PinataPartyScreen::OnArrived()
{
    BecomeIdle();
    // A gift can be reached but unclaimed here, for example when the game was closed after the
    // candies were saved and before the grant. The fill picks it up again.
    if (GetReachedGiftPrice() > 0)
        StartProgressFill();
    else
        SetState(State::IDLE);
}

void PinataPartyScreen::RefreshWallet()
{
    m_walletText->setText(std::to_string(saved().batsCollected));
    for (const Ref<PinataItem>& item : m_pinataItems) {
        if (item)
            item->RefreshUI(saved().batsCollected);
    }
}

void PinataPartyScreen::RefreshTimer()
{
    // An active party is left to the countdown bound in OnInit. Running this each frame changes
    // the words as soon as the status changes.
    switch (party().status()) {
    case Status::OVER:
        m_timerText->setText(StringManager::GetString(PinataPartyManager::Strings::eventOverTimer));
        break;
    case Status::LAST_CHANCE:
        m_timerText->setText(StringManager::GetString(PinataPartyManager::Strings::lastChanceTimer));
        break;
    default: break;
    }
}

bool PinataPartyScreen::IsTouchOn(const Object& target)
{
    const auto touches = Input::touches();
    if (touches.empty())
        return false;
    // Climbs from the object that was hit through its parents, so a touch on a child of the target
    // counts as a touch on the target. Just the first touch is looked at.
    for (const Object* hit = Input::ObjectAt(touches[0].position); hit; hit = hit->parent()) {
        if (hit == &target)
            return true;
    }
    return false;
}

bool PinataPartyScreen::IsEventGone() const
{
    return !party().hasEvent() || saved().startTime != m_eventStart;
}

// States

void PinataPartyScreen::SetState(State state)
{
    m_state = state;
    // Each state counts its time from zero, and RunStateFrame relies on that.
    m_timer = 0;
    switch (state) {
    case State::ANIM_IN: m_animator->Play("In"); break;
    case State::PARTICLES_FLY_TO_BAR:
        m_progress->object().Get<Animator>()->Play("Fly");
        SoundEffectManager::Play("decorationEventTrail");
        break;
    case State::ACTIVE_PINATA_BREAK: m_animator->Play("Out"); break;
    default: break;
    }
    // Pinatas take taps in IDLE with the drawer closed, so a break or a fill cannot be interrupted
    // by another break.
    SetPinatasInteractable(state == State::IDLE && !m_tracker->isOpen());
}

void PinataPartyScreen::Update()
{
    EventScreen::Update();
    // A new touch outside the tooltip closes it as if the empty space had been clicked.
    if (Input::hasTouchBegun() && m_walletTooltip->isActive() && !IsTouchOn(*m_walletTooltip))
        OnEventButtonClicked("EmptySpace");
    // Unscaled time keeps the steps moving when the game's time is slowed or stopped.
    m_timer += Time::unscaledDeltaTime();
    RunStateFrame();
    RefreshTimer();
}

void PinataPartyScreen::RunStateFrame()
{
    switch (m_state) {
    case State::IDLE:
        // Checked in IDLE, so an event that goes away during a break lets the running steps finish
        // first. The state changes before LeaveHome, or the next frame would leave again.
        if (IsEventGone()) {
            SetState(State::FADING_OUT);
            LeaveHome();
        }
        break;
    case State::ANIM_IN:
        if (m_timer > m_inDuration)
            SetState(State::PARTICLES_FLY_TO_BAR);
        break;
    case State::PARTICLES_FLY_TO_BAR:
        // The fill starts while the particles still fly: with a clip of 1 second, after 0.4
        // seconds.
        if (m_timer >= 0.4f * m_particlesFlyDuration)
            StartProgressFill();
        break;
    case State::PROGRESS_FILL: RunProgressFill(); break;
    case State::SHOW_REWARD_SWAP:
        if (m_timer >= SHOW_REWARD_SWAP_DURATION)
            GrantGift();
        break;
    default: break;
    }
}

bool PinataPartyScreen::IsInputEnabled() const
{
    // Input stays on during a break too, so the handlers that start something on this screen check
    // for IDLE themselves.
    return EventScreen::IsInputEnabled() && (m_state == State::IDLE || m_state == State::ACTIVE_PINATA_BREAK);
}

void PinataPartyScreen::SetPinatasInteractable(bool interactable)
{
    for (const Ref<PinataItem>& item : m_pinataItems) {
        if (item)
            item->buttonsInteractable(interactable);
    }
}

// Buttons

bool PinataPartyScreen::IsLeaving(const std::string& name)
{
    // False means that the button has been dealt with here: Play leaves by its own call, and Close
    // with the drawer open closes just the drawer.
    if (name == "PlayButton") {
        LeaveHome(party().IsBatStreakKnownAsActive());
        return false;
    }
    if (name == "CloseButton" && m_tracker->isOpen()) {
        m_tracker->OnOpenButtonClicked();
        return false;
    }
    return TryExit();
}

// The order of the checks decides what the player meets. A finished set of gifts ends the event at
// once; bats still usable after the time is up bring the reminder; then the sale may be offered;
// otherwise the exit goes ahead. The popups answer later, so those branches return false and leave
// from their callbacks.
bool PinataPartyScreen::TryExit()
{
    if (saved().claimedGiftsCount >= PinataPartyManager::GIFTS_AMOUNT) {
        party().handleEventOver();
        return true;
    }
    if (party().isEventTimeOver() && party().canHitPinata()) {
        PopupManager::instance().Show("pinataPartyReminderPopup", {this, [this](bool canceled, const Params&) {
                                                                       if (!canceled)
                                                                           EndEventAndLeave();
                                                                   }});
        return false;
    }
    if (party().shouldShowPinataSale(true)) {
        PopupManager::instance().Show("pinataPartySalePopup", {this, [this](bool canceled, const Params&) {
                                                                   // Not cancelled means that the player bought, so the
                                                                   // screen stays open for the new bats to be used.
                                                                   if (!canceled)
                                                                       return;
                                                                   // Asked again in the callback, since the time may
                                                                   // have run out while the sale was open.
                                                                   if (party().isEventTimeOver())
                                                                       return EndEventAndLeave();
                                                                   LeaveHome();
                                                               }});
        return false;
    }
    return true;
}

void PinataPartyScreen::EndEventAndLeave()
{
    party().handleEventOver();
    LeaveHome();
}

void PinataPartyScreen::OnLeaving()
{
    // Written directly and not through SetState, so nothing but the state changes: the timer and
    // the pinatas' buttons are left alone.
    m_state = State::FADING_OUT;
    // The last chance lasts for as long as the player stays on the screen; leaving it ends the
    // event.
    if (party().status() == Status::LAST_CHANCE)
        party().handleEventOver();
}

bool PinataPartyScreen::ownsButton(std::string_view name) const
{
    // During a break the info button explains the break, and leaves the screen's tutorial for later.
    return name == "InfoButton" && m_state == State::ACTIVE_PINATA_BREAK;
}

void PinataPartyScreen::OnEventButtonClicked(const std::string& name)
{
    if (name == "InfoButton") {
        m_breakOverlay->ShowInfoTooltip();
    } else if (name == "OpenButton") {
        m_tracker->OnOpenButtonClicked();
    } else if (name == "EmptySpace") {
        m_walletTooltip->setActive(false);
    } else if (name == "WalletButton") {
        m_walletTooltip->setActive(true);
    }
}

// Breaking a pinata

void PinataPartyScreen::OnPinataItemBreakButtonClicked(int pinataNum)
{
    Ref<PinataItem>& item = At(m_pinataItems, pinataNum - 1);
    // The cost is checked against the save once more, because the item may have been drawn for an
    // older wallet. A refused tap redraws it.
    if (!IsInputEnabled() || m_state != State::IDLE || saved().batsCollected < item->getItemBreakCost()) {
        item->RefreshUI(saved().batsCollected);
        return;
    }
    Bind("TutorialHand")->setActive(false);
    Bind("TopUIContainer/ExitButton")->setActive(true);
    // Set before the overlay shows, so that a second tap finds the pinatas switched off.
    SetState(State::ACTIVE_PINATA_BREAK);
    int candies = FREE_PINATA_CANDIES;
    // The first pinata gives a fixed number of candies until its free break is used up; other
    // breaks are rolled.
    if (pinataNum != 1 || saved().freePinataUsed) {
        const CandyReward& range = AtClamped(m_candyAmount, pinataNum - 1);
        // The added 1 lets the maximum itself be rolled: 10 to 15 asks for Range(10, 16). A
        // maximum below the minimum is raised to it, so 10 and 5 give 10.
        candies = Random::shared().Range(range.min, std::max(range.min, range.max) + 1);
    }
    Log::Info("[PinataParty] Start: rewardAmount: {}", candies);
    // The amount is settled before the overlay opens, but the wallet is charged in
    // OnPinataItemClosed, with the number that the overlay counted.
    m_breakOverlay->Show(pinataNum, candies, [this](int counted, int num) { OnPinataItemClosed(counted, num); });
    party().TriggerPinatasBrokenMission(pinataNum);
}

void PinataPartyScreen::OnPinataItemBreakButtonDisabledClicked()
{
    if (!IsInputEnabled() || m_state != State::IDLE)
        return;
    // The sale comes first. If it is not due, the player is pointed to the play button and the
    // wallet tooltip, except in the last chance.
    if (party().shouldShowPinataSale(false)) {
        // After a purchase, or without one, the player stays to spend what there is.
        PopupManager::instance().Show("pinataPartySalePopup");
        return;
    }
    if (party().status() == Status::LAST_CHANCE)
        return;
    Bind<Button>("TopBarPanel/PlayButton")->setInteractable(true);
    m_walletTooltip->setActive(true);
}

void PinataPartyScreen::OnPinataItemClosed(int candiesCollected, int pinataNum)
{
    Log::Info("[PinataParty] End: rewardCollected: {}", candiesCollected);
    const int cost = At(m_pinataItems, pinataNum - 1)->getItemBreakCost();
    // Candies and bats change in one save, so a kill in between cannot keep the candies without
    // paying, or pay without the candies. The wallet stops at 0.
    SaveAsOne([&] {
        party().addToCandyWallet(candiesCollected);
        party().setWalletAmount(std::max(saved().batsCollected - cost, 0));
    });
    m_lastActivePinataNum = pinataNum;
    m_lastCandiesCollected = candiesCollected;
    // Without a gift in reach the break is reported right away. Otherwise the count is kept for
    // RunProgressFill, which reports it ahead of the gift; setting it to 0 keeps it from being
    // reported twice.
    if (GetReachedGiftPrice() <= 0) {
        party().ReportChallengeEvent(candiesCollected, pinataNum, std::nullopt, std::nullopt);
        m_lastCandiesCollected = 0;
    }
    SetState(State::ANIM_IN);
}

// Gifts

int PinataPartyScreen::GetReachedGiftPrice() const
{
    const int target = party().candyTarget(saved().claimedGiftsCount);
    return target > 0 && saved().candiesCollected >= target ? target : 0;
}

void PinataPartyScreen::StartProgressFill()
{
    SetState(State::PROGRESS_FILL);
    const int claimed = saved().claimedGiftsCount;
    const int gifts = party().giftsCount();
    const int target = party().candyTarget(std::min(claimed, gifts - 1));
    // Starts from what the bar shows now, so the fill continues without a jump.
    m_startProgressAmount = m_progress->currentAmount();
    // The end is capped at the target: with 80 candies and a target of 50 the bar stops at 50, and
    // the other 30 wait for the next bar.
    m_endProgressAmount = static_cast<float>(std::clamp(saved().candiesCollected, 0, std::max(target, 0)));
    if (party().status() == Status::LAST_CHANCE)
        Bind("TooltipChance")->setActive(true);
}

void PinataPartyScreen::RunProgressFill()
{
    // Drawn before the time check, so the frame that ends the fill still puts the bar exactly at
    // its end value.
    m_progress->AnimateProgress(m_startProgressAmount, m_endProgressAmount, m_timer);
    if (m_timer < PROGRESS_DURATION)
        return;
    const int claimed = saved().claimedGiftsCount;
    // Nothing is rolled if the event has been replaced, the gifts are used up or the target is not
    // met.
    if (IsEventGone() || claimed >= party().giftsCount() || GetReachedGiftPrice() <= 0)
        return SetState(State::IDLE);
    if (m_lastCandiesCollected > 0)
        party().ReportChallengeEvent(m_lastCandiesCollected, m_lastActivePinataNum, std::nullopt, std::nullopt);
    // The gift gets a report of its own, with 0 candies and -1 for the pinata, since the break was
    // reported just above.
    party().ReportChallengeEvent(0, -1, claimed + 1, std::nullopt);
    m_lastCandiesCollected = 0;
    // One roll, so that the gift shown is the gift granted.
    m_giftRewards = RewardManager::instance().GetRewards(GiftRewardsId(claimed + 1), true);
    // The last gift is the chest, which skips the swap on the bar and goes straight to the reward
    // overlay.
    if (claimed + 1 == party().giftsCount())
        return GrantGift();
    m_progress->AnimateClaimReward(m_giftRewards);
    SetState(State::SHOW_REWARD_SWAP);
}

void PinataPartyScreen::GrantGift()
{
    // Leaves the timed states first; staying in SHOW_REWARD_SWAP would grant again on the next
    // frame.
    SetState(State::SHOW_REWARD_OVERLAY);
    const int number = saved().claimedGiftsCount + 1;
    // Takes the rolled rewards and leaves the member empty, so one roll cannot be granted twice.
    std::vector<Reward> rewards = std::exchange(m_giftRewards, {});
    if (number < party().giftsCount()) {
        ClaimGift(number, rewards);
        m_progress->Refresh();
        // Refresh loads the new target, and the reset puts the bar back to 0. StartProgressFill
        // reads that as its start, so 30 leftover candies run from 0 to 30. If they meet the next
        // target too, the following gift is granted the same way.
        m_progress->ResetFill();
        return StartProgressFill();
    }
    // The last gift is claimed from the overlay's callback with the rewards it hands over, and the
    // screen returns to IDLE from the second one.
    PlayReward(
        REWARD_OVERLAY, "", std::move(rewards),
        [this, number](const std::vector<Reward>& granted) { ClaimGift(number, granted); },
        [this] {
            m_progress->Refresh();
            SetState(State::IDLE);
        });
}

void PinataPartyScreen::ClaimGift(int number, const std::vector<Reward>& rewards)
{
    // The gift is counted, its candies spent and its rewards granted in one save, so that a kill keeps all or none.
    if (saved().claimedGiftsCount != number - 1 || IsEventGone())
        return;
    const std::string id = GiftRewardsId(number);
    const Json extra = Json::Object({{"rewardSource", "PinataParty"},
        {"challengeAction", fmt::format("Tier{:02}", number)}, {"pinataBalance", saved().batsCollected}});
    SaveAsOne([&] {
        saved().claimedGiftsCount = number;
        // Gifts count from 1 and targets from 0, so gift 1 costs candyTarget(0). Taking off the
        // target and not the whole wallet carries the surplus over.
        party().addToCandyWallet(-party().candyTarget(number - 1));
        RewardManager::instance().Claim(rewards, id, extra);
    });
}

} // namespace rummage
