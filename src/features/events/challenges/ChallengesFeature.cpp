/*
 * Hands one scene to the install function of each challenge, so a new challenge needs its include
 * and its call here.
 */
#include "features/events/challenges/ChallengesFeature.h"

#include "features/events/challenges/dailybonus/DailyBonusFeature.h"
#include "features/events/challenges/loginstreak/LoginStreakFeature.h"
#include "features/events/challenges/milestones/LevelMilestonesFeature.h"
#include "features/events/challenges/pearl/PearlChallengeFeature.h"
#include "features/events/challenges/starrise/StarRiseFeature.h"
#include "features/events/challenges/warmup/WarmUpChallengeFeature.h"
#include "features/events/challenges/weekly/WeeklyChallengeFeature.h"
#include "features/events/challenges/welcomeback/WelcomeBackFeature.h"

namespace rummage {

// The calls run one after another in this order. Nothing is checked between them, so an exception
// from one would leave the later ones uninstalled.
void InstallChallenges(Scene& scene)
{
    InstallStarRise(scene);
    InstallPearlChallenge(scene);
    InstallWeeklyChallenge(scene);
    InstallWarmUpChallenge(scene);
    InstallLoginStreak(scene);
    InstallLevelMilestones(scene);
    InstallWelcomeBack(scene);
    InstallDailyBonus(scene);
}

} // namespace rummage
