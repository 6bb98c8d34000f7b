/*
 * Works out from the player's segment and accepted terms whether the messaging service is on,
 * tells the service, and keeps the answer for active(). The first TryInit with a live instance
 * settles it.
 */
#include "analytics/services/BrazeServicesInitializer.h"

#include "analytics/AnalyticsManager.h"
#include "platform/analytics/MessagingService.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSegmentation.h"

namespace rummage {
namespace {

bool IsEligible()
{
    using enum SourceSegment;
    const SourceSegment source = Profile::instance().segmentation().sourceSegment;
    return (source == ORG || source == PAY || source == ROI) && Profile::instance().player().termsAccepted;
}

} // namespace

bool BrazeServicesInitializer::TryInit()
{
    if (!IsAlive() || instance().m_initialized)
        return false;
    const bool isEligible = IsEligible();
    MessagingService::current().SetEnabled(isEligible);
    if (isEligible)
        MessagingService::current().ChangeUser(AnalyticsManager::userID());
    // Both flags are set before OnActivated is raised, so a subscriber that asks active() sees
    // true already.
    instance().m_active = isEligible;
    instance().m_initialized = true;
    if (isEligible)
        OnActivated.Raise();
    return true;
}

} // namespace rummage
