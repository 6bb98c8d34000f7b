/*
 * Shows one day of the countdown with its tune and passes its prize to the reward overlay,
 * together with the callback that marks the day at the claim. A day with nothing to play is marked
 * and saved at once.
 */
#include "features/events/orders/calendar/CountdownEventPopup.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/strings/TextGroup.h"
#include "economy/rewards/RewardElement.h"
#include "engine/graphics/Text.h"
#include "features/events/orders/calendar/CountdownEventManager.h"
#include "profile/Profile.h"

#include <fmt/core.h>

namespace rummage {
namespace {

CountdownEventManager& countdown()
{
    return CountdownEventManager::instance();
}

} // namespace

std::optional<int> CountdownEventPopup::dayToShow() const
{
    return countdown().dayInEvent();
}

std::string CountdownEventPopup::rewardsID(int day) const
{
    return CountdownEventManager::GetRewardsID(day);
}

void CountdownEventPopup::Arrange(int day)
{
    const bool isIntro = day == 0;
    const bool isPresent = day == CountdownEventManager::ACTIVE_DAYS;
    Bind("IntroContainer")->setActive(isIntro);
    Bind("StartButton")->setActive(isIntro);
    Bind("RewardElementContainer")->setActive(!isIntro && !isPresent);
    Bind("PresentContainer")->setActive(isPresent);
    Bind("ClaimButton")->setActive(!isIntro);
    // A roll can come out empty, and front() needs a prize, so the element is hidden then while
    // the claim button stays.
    Bind("RewardElement")->setActive(!isIntro && !prize().empty());
    if (!isIntro && !prize().empty())
        Bind<RewardElement>("RewardElement")->Init(prize().front());

    const char* tune = isIntro ? "countdownEventIntro" : isPresent ? "countdownEventPresent" : "countdownEventGeneral";
    // The tune loops, so the previous one is stopped before its handle is replaced; otherwise it
    // would play on with nothing here left to stop it.
    if (m_soundEffect)
        m_soundEffect->Stop();
    m_soundEffect = SoundEffectManager::Play(tune, {.loop = true});
}

void CountdownEventPopup::UpdateString(int day)
{
    Bind<Text>("ObjectiveText")->setText(StringManager::GetString(fmt::format("countdownEventBodyDay{}", day)));
    Bind<TextGroup>("TextContainer")->setText(Title("countdownEvent", day));
}

void CountdownEventPopup::CollectReward(int day)
{
    // Captures the day by value and goes through the manager, because the claim can come after
    // this popup has closed.
    const auto mark = [day] { CountdownEventManager::instance().MarkCollected(day); };
    const bool isPresent = day == CountdownEventManager::ACTIVE_DAYS;
    // The day is marked in the save that grants its prize: a kill before the claim leaves it due, never lost.
    const bool played = day >= 1
        && PlayPrize(isPresent ? "RewardOverlayWarmUpChallenge" : RewardOverlay::GENERIC,
            {.rewardName = isPresent ? "countdownEventWeek" : fmt::format("countdownEvent{}", day),
                .executeCBBeforeFeedback = isPresent,
                .partsName = isPresent ? CountdownEventManager::PartsName() : "",
                .claimedWith = {&countdown(), mark}});
    // Reached on the introduction, on an empty prize and when there is no home panel. No claim
    // will follow to mark the day, so without this it would stay due and the popup would come
    // back.
    if (!played) {
        mark();
        Profile::Save();
    }
    if (m_soundEffect)
        m_soundEffect->Stop();
}

bool CountdownEventPopup::IsCollectButton(const std::string& name) const
{
    // The close button collects too, so the back key, which presses it, also takes the day.
    return name == "ClaimButton" || name == "StartButton" || name == "CloseButton";
}

// Covers a popup that goes away without a press, where CollectReward() has not stopped the tune.
void CountdownEventPopup::OnHide()
{
    if (m_soundEffect)
        m_soundEffect->Stop();
}

} // namespace rummage
