/*
 * Draws the large cell as either a gift of several rewards or a plain single reward, on top of the
 * base cell's state machine. ShowDay counts the day's rewards into m_moreThanOneReward, and the
 * overrides for rewards, icons and taps branch on it. ShowsOpenGift, true for a claimed or past
 * day, decides between the closed and the open gift and feeds the countdown. Texts and icons are
 * not bound to the state, so each change of state has to call the matching Show method again.
 */
#include "features/events/challenges/dailybonus/DailyBonusPopupElementLarge.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "config/Config.h"
#include "economy/rewards/RewardElement.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "features/events/common/Countdown.h"

namespace rummage {
namespace {

constexpr int TOOLTIP_VIEWS = 3;

} // namespace

void DailyBonusPopupElementLarge::Init(int day, Callback<DailyBonusPopupElement&> callback, Object* toast)
{
    // The countdown polls the second lambda for its time: in PAST and CURRENT_DONE it gets the
    // time to the next claim, in any other state nullopt, so there is nothing to count.
    const Ref<Countdown> countdown = Bind<Countdown>("NextRewardTimer");
    countdown->ShowAs([](TimeSpan left) {
        return StringManager::FormatString("dailyBonusPopupGetMoreRewardsIn", TimeUtils::FormatTimeSpanMedium(left));
    });
    countdown->Follow([this] {
        return ShowsOpenGift() ? std::optional(DailyBonusManager::instance().timeToNextClaim()) : std::nullopt;
    });
    DailyBonusPopupElement::Init(day, std::move(callback), toast);
    m_giftIcon->Get<Button>()->OnClick.Subscribe(this, &DailyBonusPopupElementLarge::OnGiftPressed);
}

void DailyBonusPopupElementLarge::ShowDay(int day)
{
    // Set before the base shows the day, because SetRewards and ShowGiftIcon read it. Day 9 looks
    // up index 9 % 7 = 2.
    m_moreThanOneReward = DailyBonusManager::instance().GetRewardForDay(day % 7).size() > 1;
    Bind("NextRewardTimer")->setActive(false);
    DailyBonusPopupElement::ShowDay(day);
    ShowObjective();
    Ref<Object> tooltip = Bind("RewardsTooltip");
    RewardElement::FillAll(
        *tooltip, "Reward{0}", TOOLTIP_VIEWS, DailyBonusManager::instance().GetRewardForDay(day % 7));
    tooltip->setActive(false);
    if (DailyBonusManager::isWeekdayBased()) {
        const std::string title
            = StringManager::GetString("date" + std::string(DailyBonusManager::WeekdayName(day % 7)));
        for (std::string_view path : {"TitleText", "ActiveBackground/TitleText"})
            Bind<Text>(path)->setText(title);
    }
    ShowGiftIcon(true);
    ShowTitle();
}

void DailyBonusPopupElementLarge::ShowObjective()
{
    // Weekday mode never uses the reset text, whatever the config says; a missing config value
    // counts as no reset.
    const bool resets = !DailyBonusManager::isWeekdayBased()
        && Config::instance().GetValue("dailyBonus.resetProgressOnMissedDays", false);
    const char* objective = resets            ? "dailyBonusPopupText"
        : state() == State::CURRENT_PRE_DELAY ? "dailyBonusPopupTextNoReset"
                                              : "dailyBonusPopupFutureGrandPrize";
    for (std::string_view path : {"ObjectiveText", "ActiveBackground/ObjectiveText"})
        Bind<Text>(path)->setText(StringManager::GetString(objective));
}

void DailyBonusPopupElementLarge::ShowTitle()
{
    // Title and countdown take turns: the title hides as soon as the timer is wanted, so call this
    // after m_shouldShowTimer changes.
    Bind("TitleText")->setActive(!m_shouldShowTimer);
}

void DailyBonusPopupElementLarge::ShowFirstLook()
{
    DailyBonusPopupElement::ShowFirstLook();
    if (ShowsOpenGift())
        m_shouldShowTimer = true;
    ShowGiftIcon(true);
}

void DailyBonusPopupElementLarge::UpdateTimeToCollect()
{
    // While a reward is due there is no time to tell: before the chest of this claim has recorded it, or once the
    // next has come due, which the popup then offers.
    Bind("NextRewardTimer")->setActive(!DailyBonusManager::instance().hasRewardsPending());
}

void DailyBonusPopupElementLarge::SetRewards()
{
    if (!m_moreThanOneReward)
        DailyBonusPopupElement::SetRewards();
}

void DailyBonusPopupElementLarge::ShowGiftIcon(bool)
{
    // The argument is ignored; state and reward count decide. Three rewards in CURRENT_DONE show
    // the open gift alone, while one reward hides both gifts and shows the reward container.
    const bool open = ShowsOpenGift();
    m_giftIcon->setActive(m_moreThanOneReward && !open);
    Bind("GiftIconOpen")->setActive(m_moreThanOneReward && open);
    m_rewardContainer->setActive(!m_moreThanOneReward);
}

void DailyBonusPopupElementLarge::UpdateToCurrentDoneState()
{
    DailyBonusPopupElement::UpdateToCurrentDoneState();
    // Taken, it no longer asks for a claim: it reads as it will when the popup opens again.
    ShowObjective();
    m_shouldShowTimer = true;
    ShowGiftIcon(true);
}

void DailyBonusPopupElementLarge::DelayedShowTimer()
{
    DailyBonusPopupElement::DelayedShowTimer();
    ShowTitle();
}

void DailyBonusPopupElementLarge::OnGiftPressed()
{
    // The gift is a button only for a day of several rewards.
    if (!m_moreThanOneReward)
        return;
    // A claimable day spends the tap on the claim; on other days the tap opens or closes the
    // bubble of rewards.
    if (IsClaimable())
        return Claim();
    Ref<Object> tooltip = Bind("RewardsTooltip");
    tooltip->setActive(!tooltip->isActive());
}

} // namespace rummage
