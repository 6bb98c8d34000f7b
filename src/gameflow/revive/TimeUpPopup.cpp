/*
 * Works out the seconds a time-up offer adds and shows them. Coins or a sale give the level's time
 * for this revive plus the bonus for repeated attempts; a video gives a configured number. For a
 * new offer with a bonus, ShowRewards first writes the sum without it and plays an animation,
 * whose event writes the full sum.
 */
#include "gameflow/revive/TimeUpPopup.h"

#include "app/audio/SoundEffectManager.h"
#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/UIParticles.h"
#include "level/Level.h"

namespace rummage {
namespace {

int AttemptBonus()
{
    const bool isEnabled = Config::instance().GetValue("timeUpExtraTime.enabled", false);
    return isEnabled ? Level::GetExtraTimeForCurrentLevelAttempts() : 0;
}

} // namespace

void TimeUpPopup::OnCreate()
{
    Bind<Animator>("ExtraTimeTextContainer")->OnEvent.Subscribe(this, [this] {
        ShowTime("ExtraTimeText", extraTimeReward());
        Bind<UIParticles>("ExtraTimeParticles")->Play();
    });
}

int TimeUpPopup::extraTimeReward() const
{
    return level().GetTimeToAdd(reviveIteration()) + AttemptBonus();
}

int TimeUpPopup::videoTimeReward() const
{
    return Config::instance().GetValue(
        isFarFromGoals() ? "game.revive.rewardedVideoGoalsRemainingTimeAdded" : "game.revive.rewardedVideoTimeAdded",
        0);
}

void TimeUpPopup::ShowRewards(bool isNew)
{
    ShowTime("RewardedVideoButton/Label", videoTimeReward());
    ShowTime("RewardedVideoButtonDisabled/Label", videoTimeReward());

    // The bonus flies into the sum once for each offer.
    const int bonus = isNew ? AttemptBonus() : 0;
    // With 60 seconds and a bonus of 15, a new offer reads 60 and 15, then 75 at the animation's
    // event. A returning one reads 75 and 0 at once, with no animation or sound.
    ShowTime("ExtraTimeText", extraTimeReward() - bonus);
    ShowTime("ExtraTimeTextAdd", bonus);
    if (bonus > 0) {
        Bind<Animator>("ExtraTimeTextContainer")->Play("NewExtraTime");
        SoundEffectManager::Play("extraTimeAdded");
    }
}

void TimeUpPopup::ShowTime(std::string_view label, int seconds) const
{
    Bind<Text>(label)->setText(StringManager::FormatString("timeUpPopupTimeFormat", seconds));
}

} // namespace rummage
