/*
 * Runs one day's cell in the daily bonus popup, from its first look to the claim. ShowDay sets the
 * day and UpdateState works out the state from the saved progress; later changes go through
 * SetState, and both end in RunStateStep, which dresses the cell. A tap on a claimable cell takes
 * its rewards, grants a lone one itself and leaves several to the popup, which it calls back. When
 * the popup reports the sequence over, the claimed cell plays its last animation and the next day
 * starts its countdown.
 */
#include "features/events/challenges/dailybonus/DailyBonusPopupElement.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "features/events/common/Countdown.h"
#include "profile/SaveAsOne.h"
#include "profile/events/ProfileDailyBonus.h"

namespace rummage {
namespace {

/// Seconds of real time before an untouched claim is pointed at.
constexpr float HAND_HINT_DELAY = 4;
constexpr float HAND_HIDE_DELAY = 0.8f;
constexpr float CHEST_OPEN_DELAY = 1;
constexpr float COUNTDOWN_DELAY = 0.5f;
constexpr float MISSED_GREYSCALE = 0.7f;
constexpr int REWARD_VIEWS = 3;

DailyBonusManager& manager()
{
    return DailyBonusManager::instance();
}

void SetActive(const Ref<Object>& object, bool active)
{
    if (object)
        object->setActive(active);
}

} // namespace

void DailyBonusPopupElement::Init(int day, Callback<DailyBonusPopupElement&> callback, Object* toast)
{
    m_callback = std::move(callback);
    m_toast = toast;
    m_giftIcon = Bind("GiftIcon");
    m_rewardContainer = Bind("RewardContainer");
    m_countdown = Bind<Countdown>("ActiveOverlay/TimerText");
    m_countdown->Follow(
        [this] { return m_shouldShowTimer ? std::optional(manager().timeToNextClaim()) : std::nullopt; });
    m_rewardFeedback = RewardReceiveFeedback::Create(*Bind("RewardsFeedbackContainer"));
    // Clearing first leaves this cell's handler as the one subscriber, so a tap is not handled
    // twice.
    object().Get<Button>()->OnClick.Clear();
    object().Get<Button>()->OnClick.Subscribe(this, &DailyBonusPopupElement::OnButtonClicked);
    // Last, because it uses the members bound above.
    ShowDay(day);
}

void DailyBonusPopupElement::ShowDay(int day)
{
    m_day = day;
    // A streak title counts on past the week: day 7 reads as 8. Widening to 64 bits keeps the + 1
    // from overflowing at the largest int.
    const std::string title = DailyBonusManager::isWeekdayBased()
        ? StringManager::GetString("dateAbbreviated" + std::string(DailyBonusManager::WeekdayName(day % 7)))
        : StringManager::FormatString("dailyBonusPopupDayFormat", int64_t{day} + 1);
    for (std::string_view path : {"TitleText", "ActiveBackground/TitleText"})
        Bind<Text>(path)->setText(title);
    // The cell may have shown another day before, so the countdown, hand and contents of that day
    // are put away first.
    m_shouldShowTimer = false;
    m_countdown->object().setActive(false);
    SetActive(Bind("ActiveOverlay"), false);
    SetActive(Bind("TutorialHand"), false);
    ShowGiftIcon(true);
    m_timer = 0;
    // Makes a future day show its countdown at once; only later changes wait for the delay.
    m_initialStateDefined = false;
    UpdateState();
    // Before the start, OnStart gives the first look instead. A cell that is shown a new day later
    // gets it here.
    if (m_started)
        ShowFirstLook();
}

void DailyBonusPopupElement::UpdateState()
{
    const ProfileDailyBonus& saved = DailyBonusManager::profile();
    if (DailyBonusManager::isWeekdayBased()) {
        const int today = DailyBonusManager::TodayIndex();
        // The claimed bit is tested before the date, so a claimed today is PAST. On Wednesday with
        // only Monday claimed, Monday is PAST, Tuesday PAST_MISSED, Wednesday current and the rest
        // FUTURE.
        if (saved.weekdaysCollected & (1 << cycleDay()))
            m_state = State::PAST;
        else if (cycleDay() == today)
            m_state = State::CURRENT_PRE_DELAY;
        else
            m_state = cycleDay() < today ? State::PAST_MISSED : State::FUTURE;
    } else if (m_day < saved.daysCollected()) {
        m_state = State::PAST;
    } else {
        // With 9 claims and a reward pending, days 7 and 8 are PAST and day 9 is current. Once
        // today is claimed, the day equal to the count is FUTURE and carries the countdown.
        const bool current = m_day == saved.daysCollected() && manager().hasRewardsPending();
        m_state = current ? State::CURRENT_PRE_DELAY : State::FUTURE;
    }
    RunStateStep();
    // Set after the step, which reads it to tell the first dressing from a later change.
    m_initialStateDefined = true;
}

void DailyBonusPopupElement::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    RunStateStep();
}

void DailyBonusPopupElement::RunStateStep()
{
    switch (m_state) {
    case State::PAST:
        SetMarks(true, false);
        SetBackgrounds(false, false);
        SetRewards();
        ShowGiftIcon(false);
        break;
    case State::CURRENT_PRE_DELAY:
        SetActive(Bind("ActiveOverlay"), false);
        SetMarks(false, false);
        SetBackgrounds(true, false);
        SetRewards();
        break;
    case State::CURRENT_IDLE: AfterUnscaled(HAND_HINT_DELAY, [this] { ShowHandIfStillWaiting(); }); break;
    case State::CURRENT_DONE: UpdateToCurrentDoneState(); break;
    case State::FUTURE_PRE_DELAY: break;
    case State::FUTURE:
        // Decides whether this cell counts down, so it has to run before DelayedShowTimer, which
        // only applies that decision.
        SetShowTimer();
        if (m_initialStateDefined)
            AfterUnscaled(COUNTDOWN_DELAY, [this] { DelayedShowTimer(); });
        else
            DelayedShowTimer();
        SetMarks(false, false);
        SetBackgrounds(false, true);
        SetRewards();
        break;
    case State::PAST_MISSED:
        SetMarks(false, true);
        SetBackgrounds(false, false);
        SetRewards();
        ShowGiftIcon(false);
        break;
    }
}

void DailyBonusPopupElement::SetMarks(bool checkmark, bool cross)
{
    SetActive(Optional("CheckmarkIcon"), checkmark);
    SetActive(Optional("CrossmarkIcon"), cross);
}

void DailyBonusPopupElement::SetBackgrounds(bool active, bool inactive)
{
    SetActive(Bind("ActiveBackground"), active);
    SetActive(Bind("InactiveBackground"), inactive);
}

void DailyBonusPopupElement::ShowHandIfStillWaiting()
{
    // The delay is not cancelled by a claim, so the state is checked again when it ends.
    if (m_state == State::CURRENT_IDLE)
        SetActive(Bind("TutorialHand"), true);
}

void DailyBonusPopupElement::UpdateToCurrentDoneState()
{
    After(HAND_HIDE_DELAY, [this] { SetActive(Bind("TutorialHand"), false); });
    // Runs inside SetState, so the popup already finds this cell in CURRENT_DONE and moves on
    // while the delayed steps are pending.
    m_callback(*this);
    // Brings back the contents that Claim hid, once the gift has had its second to open.
    AfterUnscaled(CHEST_OPEN_DELAY, [this] {
        SetBackgrounds(false, false);
        m_rewardContainer->setActive(true);
        SetRewards();
    });
}

void DailyBonusPopupElement::OnStart()
{
    m_started = true;
    ShowFirstLook();
}

void DailyBonusPopupElement::ShowFirstLook()
{
    if (m_state == State::CURRENT_PRE_DELAY)
        object().Get<Animator>()->Play("DailyBonusElementActive");
    // Writes 0 as well as 1, so a cell that was grey for a past day regains its colour when it is
    // reused.
    if (Image* face = object().Get<Image>())
        face->setGreyscale(m_state == State::PAST || m_state == State::PAST_MISSED ? 1.f : 0.f);
}

void DailyBonusPopupElement::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_shouldShowTimer)
        UpdateTimeToCollect();
    if (m_state == State::CURRENT_PRE_DELAY && m_timer >= PRE_DELAY_DURATION)
        SetState(State::CURRENT_IDLE);
}

void DailyBonusPopupElement::SetShowTimer()
{
    // The day after today in weekday mode, else the day equal to the claim count: after the tenth
    // claim that is day 10, shown as 11.
    const int next = DailyBonusManager::isWeekdayBased() ? DailyBonusManager::TodayIndex() + 1
                                                         : DailyBonusManager::profile().daysCollected();
    const int mine = DailyBonusManager::isWeekdayBased() ? cycleDay() : m_day;
    // While a reward is pending there is nothing to wait for, so no cell counts down.
    m_shouldShowTimer = !manager().hasRewardsPending() && mine == next;
    if (m_shouldShowTimer)
        object().Get<Animator>()->Play("DailyBonusElementIn");
}

void DailyBonusPopupElement::DelayedShowTimer()
{
    m_countdown->object().setActive(m_shouldShowTimer);
    SetActive(Bind("ActiveOverlay"), m_shouldShowTimer);
}

std::vector<Reward> DailyBonusPopupElement::rewards() const
{
    return manager().GetRewardForDay(cycleDay());
}

void DailyBonusPopupElement::SetRewards()
{
    RewardElement::FillAll(*m_rewardContainer, "Reward{0}", REWARD_VIEWS, rewards());
    // After the fill, so that the grey also reaches the images of rewards just put in.
    GreyRewards(m_state == State::PAST_MISSED);
}

void DailyBonusPopupElement::GreyRewards(bool grey)
{
    for (Image* image : m_rewardContainer->GetAllInChildren<Image>())
        image->setGreyscale(grey ? MISSED_GREYSCALE : 0.f);
}

void DailyBonusPopupElement::ShowGiftIcon(bool show)
{
    m_giftIcon->setActive(show);
    // Gift and contents share the cell, one shown at a time.
    m_rewardContainer->setActive(!show);
}

void DailyBonusPopupElement::OnButtonClicked()
{
    if (IsClaimable())
        Claim();
    else if (m_state == State::FUTURE)
        PlayComebackTomorrowAnimation();
}

void DailyBonusPopupElement::Claim()
{
    SoundEffectManager::Play("dailyBonusCollect");
    // Fetched again: the one-time weekday reward is a fresh draw here.
    m_claimed = rewards();
    // Several rewards are the popup's chest to grant, and the claim is recorded in its save. One is granted here, in
    // the claim's own save: either way a kill leaves the day paid, or still to claim.
    if (m_claimed.size() < 2) {
        // MarkClaim saves by itself; the wrapper joins that save with the grant. An empty list
        // comes this way too, which records the day without a reward.
        SaveAsOne([this] {
            manager().MarkClaim();
            RewardManager::instance().Claim(m_claimed, "dailyBonus");
        });
    }
    if (m_rewardFeedback && !m_rewardFeedback->isAnimating()) {
        if (m_claimed.size() == 1) {
            // Opens the gift before the reward flies. The container is then hidden so the reward
            // is not seen twice, and returns with the delayed step of CURRENT_DONE.
            ShowGiftIcon(false);
            m_rewardFeedback->Animate(m_claimed, {}, {}, 0.5f, 1);
        }
        m_rewardContainer->setActive(false);
    }
    // Comes last: the popup's callback runs in here and collects the claimed rewards, which must
    // be set by then.
    SetState(State::CURRENT_DONE);
}

void DailyBonusPopupElement::PlayComebackTomorrowAnimation()
{
    // The seven cells are given the same toast, so one that is already showing is left to finish.
    if (!m_toast || m_toast->isActive())
        return;
    m_toast->setActive(true);
    m_toast->Get<Animator>()->Play("DailyBonusToast", *this, [toast = m_toast] {
        if (toast)
            toast->setActive(false);
    });
}

void DailyBonusPopupElement::RewardOverlayClosed()
{
    // By now the claim is recorded, so the next day enters FUTURE with the new count and nothing
    // pending, and SetShowTimer picks it for the countdown half a second later.
    if (m_state == State::CURRENT_DONE)
        object().Get<Animator>()->Play("DailyBonusElementClaimed");
    else if (m_state == State::FUTURE_PRE_DELAY)
        SetState(State::FUTURE);
}

} // namespace rummage
