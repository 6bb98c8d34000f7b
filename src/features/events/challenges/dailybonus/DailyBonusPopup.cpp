/*
 * Runs the daily bonus popup as a small state machine over seven day cells. A claimed cell calls
 * OnBonusCollected, which moves IDLE to a short delay; SHOW_REWARD_OVERLAY then opens a chest for
 * two or more rewards, or passes straight on to DONE. DONE syncs the save, updates the cells and
 * frees the close button. If a new reward comes due while the popup is open, OfferNextClaim
 * rebuilds the cells and returns to IDLE.
 */
#include "features/events/challenges/dailybonus/DailyBonusPopup.h"

#include "app/audio/SoundEffect.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/overlays/RewardOverlay.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "features/events/challenges/dailybonus/DailyBonusPopupElement.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/events/ProfileDailyBonus.h"

#include <fmt/core.h>

namespace rummage {
namespace {

DailyBonusManager& manager()
{
    return DailyBonusManager::instance();
}

bool ClaimsBeforeClosing()
{
    return Config::instance().GetValue("dailyBonus.triggerOnSessionStartOnly", false);
}

} // namespace

void DailyBonusPopup::OnInit()
{
    // Resets and draws before the cells are made, since they read progress and rewards as they
    // initialise.
    manager().Refresh(true);
    for (int i = 0; i < DailyBonusManager::TOTAL_DAYS; ++i) {
        Ref<DailyBonusPopupElement> cell = Bind<DailyBonusPopupElement>(fmt::format("Day{}", i + 1));
        cell->Init(FirstDay() + i, {this, &DailyBonusPopup::OnBonusCollected}, Bind("ToastContainer").get());
        m_dailyBonusElements.push_back(cell);
    }
}

int DailyBonusPopup::FirstDay()
{
    // Integer division finds the start of the week: 9 claims give 9 / 7 = 1 and so day 7, and the
    // cells run from 7 to 13.
    const int64_t week = DailyBonusManager::profile().daysCollected() / DailyBonusManager::TOTAL_DAYS;
    return ClampToInt(week * DailyBonusManager::TOTAL_DAYS);
}

void DailyBonusPopup::OfferNextClaim()
{
    // As a popup opened now: the week of the claim, its rewards drawn anew, and its day waiting for a tap.
    manager().Refresh(true);
    for (int i = 0; i < DailyBonusManager::TOTAL_DAYS; ++i)
        m_dailyBonusElements[i]->ShowDay(FirstDay() + i);
    SetStreakText();
    // Back to IDLE before CanClose is asked, because DONE would always allow closing. The cells
    // must show their new days by then too, as HasDayToClaim reads their states.
    SetState(State::IDLE);
    Bind("CloseButton")->setActive(CanClose());
}

void DailyBonusPopup::OnShow(const Params&)
{
    ProfileDailyBonus& saved = DailyBonusManager::profile();
    // Must come before the flag is set below. The stamp fixes which weekday carries the one-time
    // reward, so it is written at the first showing only.
    if (DailyBonusManager::isWeekdayBased() && !saved.showedPopupForFirstTime)
        saved.firstTimePopupSeen = Clock::now();
    saved.showedPopupForFirstTime = true;
    saved.lastShowedForcePopup = Clock::now();
    Profile::Save();
    SetStreakText();
    Bind("CloseButton")->setActive(CanClose());
    manager().ShownInCurrentSession(true);
    m_loopSound = SoundEffectManager::Play("dailyBonusPopupLoop", {.loop = true});
    // Taken at opening, so that a reward already waiting is not mistaken for one that has just
    // come due.
    m_wasPending = manager().hasRewardsPending();
    SetState(State::IDLE);
}

bool DailyBonusPopup::CanClose() const
{
    // Closing is held back only under the session-start key, and then only while a day can still
    // be claimed.
    return !ClaimsBeforeClosing() || m_state == State::DONE || !HasDayToClaim();
}

bool DailyBonusPopup::HasDayToClaim() const
{
    // A week whose claimed days still show, or a claim made elsewhere today, leaves nothing to claim here.
    return std::any_of(m_dailyBonusElements.begin(), m_dailyBonusElements.end(), [](const auto& cell) {
        return cell->state() == DailyBonusPopupElement::State::CURRENT_PRE_DELAY
            || cell->state() == DailyBonusPopupElement::State::CURRENT_IDLE;
    });
}

void DailyBonusPopup::SetState(State state)
{
    // The state is stored before its step runs, because the step may call SetState again: a single
    // reward goes from SHOW_REWARD_OVERLAY to DONE inside this call.
    m_state = state;
    m_timer = 0;
    if (state == State::SHOW_REWARD_OVERLAY)
        ShowRewardOverlay();
    else if (state == State::DONE)
        RewardOverlayClosed();
}

void DailyBonusPopup::OnUpdate()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::REWARD_OVERLAY_DELAY && m_timer >= BEFORE_REWARD_DELAY)
        SetState(State::SHOW_REWARD_OVERLAY);
    // Back stands for the close button once the day is taken, here or before the popup opened.
    if (m_state == State::DONE || (m_state == State::IDLE && !HasDayToClaim()))
        ClickOnBackKey();
    // A claim waits for the one under way to end.
    if (m_state == State::IDLE || m_state == State::DONE) {
        const bool pending = manager().hasRewardsPending();
        // Acts on the change from nothing due to a reward due; testing pending alone would rebuild
        // the cells on each frame of waiting.
        if (pending && !m_wasPending)
            OfferNextClaim();
        m_wasPending = pending;
    }
}

void DailyBonusPopup::ShowRewardOverlay()
{
    // A single reward was granted and recorded by its cell, so there is no chest to open.
    if (m_chestRewards.size() < 2)
        return SetState(State::DONE);
    m_rewardOverlayGift = RewardOverlay::Create(*Bind("RewardOverlayContainer"), REWARD_OVERLAY_CHEST);
    // The day is recorded in the chest's own save: until it is taken, a kill leaves the day to claim again.
    m_rewardOverlayGift->Animate(std::exchange(m_chestRewards, {}),
        {.rewardName = "dailyBonus",
            .endCallback = {this, [this](const std::string&) { SetState(State::DONE); }},
            .showFeedback = false,
            .claimedWith = {this, [tappedAt = m_chestTappedAt] { manager().MarkClaim(tappedAt); }}});
}

void DailyBonusPopup::RewardOverlayClosed()
{
    // The claim has been saved by now, its chest's too.
    if (SaveProgressManager* cloud = SaveProgressManager::existing())
        cloud->TrySync();
    // The count now includes this claim, whether the cell or the chest recorded it.
    SetStreakText();
    for (const Ref<DailyBonusPopupElement>& cell : m_dailyBonusElements)
        cell->RewardOverlayClosed();
    Bind("CloseButton")->setActive(true);
}

void DailyBonusPopup::SetStreakText()
{
    Bind<Text>("StreakText")
        ->setText(StringManager::FormatString("dailyBonusPopupStreak", DailyBonusManager::profile().daysCollected()));
}

void DailyBonusPopup::OnBonusCollected(DailyBonusPopupElement& cell)
{
    // Takes the rewards and the time of the tap together, for a chest that opens only after the
    // delay.
    if (m_state == State::IDLE) {
        m_chestRewards = cell.claimedRewards();
        m_chestTappedAt = Clock::now();
        SetState(State::REWARD_OVERLAY_DELAY);
    }
    const auto claimed = std::find_if(m_dailyBonusElements.begin(), m_dailyBonusElements.end(),
        [&cell](const Ref<DailyBonusPopupElement>& each) { return each.get() == &cell; });
    // The following day waits for the reward sequence to end before it shows its countdown. The
    // last cell has no neighbour to prepare.
    if (claimed != m_dailyBonusElements.end() && claimed + 1 != m_dailyBonusElements.end())
        (*(claimed + 1))->SetState(DailyBonusPopupElement::State::FUTURE_PRE_DELAY);
}

void DailyBonusPopup::OnButtonClicked(const std::string& button)
{
    // Under the session-start key whichever button is pressed closes the popup once closing is
    // allowed; otherwise only the close button does.
    if (ClaimsBeforeClosing() ? CanClose() : button == "CloseButton")
        CloseScreen();
}

void DailyBonusPopup::CloseScreen()
{
    // During the delay and the chest the rewards may not be granted yet, so requests to close are
    // ignored until DONE.
    if (m_state == State::REWARD_OVERLAY_DELAY || m_state == State::SHOW_REWARD_OVERLAY)
        return;
    if (m_loopSound)
        m_loopSound->Stop();
    Close(false);
    if (MainScreen* main = MainScreen::existing())
        main->TryToForceFeedbackSequence();
}

} // namespace rummage
