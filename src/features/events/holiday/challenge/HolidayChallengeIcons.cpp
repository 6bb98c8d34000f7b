/*
 * Finds the picture of a holiday item. StepIcon reads it from the challenge's properties and gives
 * an empty string while there are none. RememberBoardItem stores a board's item in the community
 * collection, and CollectedItem reads it back while that collection is active.
 */
#include "features/events/holiday/challenge/HolidayChallengeIcons.h"

#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "profile/events/ProfileHolidayEvents.h"

namespace rummage::HolidayChallengeIcons {

std::string StepIcon(int stepNum)
{
    const HolidayChallengeManager* challenge = HolidayChallengeManager::existing();
    const HolidayChallengeProperties* properties = challenge ? challenge->properties() : nullptr;
    return properties ? properties->StepIcon(stepNum) : std::string();
}

std::string CurrentStepIcon()
{
    return StepIcon(HolidayChallengeManager::saved().currentStepNum);
}

std::string CollectedItem()
{
    const CommunityCollectionManager* collection = CommunityCollectionManager::existing();
    // An inactive collection or an empty stored item falls back to the current step's picture, so
    // the counters do not depend on the other event.
    if (collection && collection->status() == CommunityCollectionManager::Status::ACTIVE
        && !collection->currentItemId().empty())
        return collection->currentItemId();
    return CurrentStepIcon();
}

void RememberBoardItem(int stepNum)
{
    if (CommunityCollectionManager* collection = CommunityCollectionManager::existing())
        collection->setCurrentItemId(StepIcon(stepNum));
}

} // namespace rummage::HolidayChallengeIcons
