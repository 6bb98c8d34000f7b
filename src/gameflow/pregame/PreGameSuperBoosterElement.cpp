/*
 * Fills the tile from the super booster's manager and the profile's count of wins, then picks the
 * one state that decides which children are seen. The texts and the bar are written before the
 * lock is checked, so a locked tile has them too; only a disabled booster skips them.
 */
#include "gameflow/pregame/PreGameSuperBoosterElement.h"

#include "app/strings/StringManager.h"
#include "engine/graphics/Text.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileSuperBooster.h"

#include <algorithm>

namespace rummage {

void PreGameSuperBoosterElement::Refresh()
{
    const SuperBoosterManager& manager = SuperBoosterManager::instance();
    if (!manager.isEnabled())
        return SetState(State::DISABLED);

    const int wins = Profile::instance().superBooster().winsCounter;
    const int target = manager.levelsTargetToActivate();
    Bind<Text>("LockedText")
        ->setText(StringManager::FormatString("preGamePopupLockedLevelFormat", manager.unlockLevel()));
    Bind<Text>("SuperBoosterAmountText")->setText(Format("{0}/{1}", wins, target));
    // With 2 wins of 5 the bar is 0.4 full. Wins past the target stay at 1, and a target of 0 or
    // less fills the bar without dividing.
    Bind<Graphic>("ProgressBar/Fill")
        ->setFillAmount(target > 0 ? std::min(static_cast<float>(wins) / static_cast<float>(target), 1.f) : 1);

    if (!manager.isUnlocked())
        SetState(State::LOCKED);
    else
        SetState(manager.isBonusActive() ? State::BONUS_ACTIVE : State::UNLOCKED);
}

void PreGameSuperBoosterElement::SetState(State state)
{
    // DISABLED hides the whole tile, so the info button that it leaves on below is not seen.
    setActive(state != State::DISABLED);
    Bind("Locked")->setActive(state == State::LOCKED);
    Bind("InactiveContainer")->setActive(state == State::UNLOCKED);
    Bind("ActiveContainer")->setActive(state == State::BONUS_ACTIVE);
    Bind("SuperBoosterInfoButton")->setActive(state != State::LOCKED);
}

} // namespace rummage
