/*
 * Writes the saved pearl balance into the reminder when it opens; the text is set once and not
 * followed afterwards.
 */
#include "features/events/challenges/pearl/PearlChallengeRedesignReminderPopup.h"

#include "engine/graphics/Text.h"
#include "features/events/challenges/pearl/PearlChallengeRedesignManager.h"
#include "profile/events/ProfileChallenges.h"

namespace rummage {

void PearlChallengeRedesignReminderPopup::OnShow(const Params&)
{
    Bind<Text>("CurrencyAmountText")->setText(std::to_string(PearlChallengeRedesignManager::entry().pearlsCollected));
}

} // namespace rummage
