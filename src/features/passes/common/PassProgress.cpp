/*
 * Compares the pass before and after one advance of its saved progress, so that one grant sends at
 * most one tier report and one completion report.
 */
#include "features/passes/common/PassProgress.h"

#include "features/events/challenges/ChallengeReport.h"
#include "profile/Profile.h"

namespace rummage {

void PassProgress::Grant(const std::function<void()>& advance)
{
    m_wasPassCompleted = isCompleted();
    isProgressChanged = true;
    const int tierBefore = CurrentTierIndex();
    advance();
    Profile::Save();
    isTierFinished = CurrentTierIndex() > tierBefore;
    if (isTierFinished)
        SendChallenge(ChallengeReport::tier(CurrentTierIndex()));
    if (GetIfPassCompletedRightNow())
        SendChallenge("completed");
}

} // namespace rummage
