/*
 * Reads the profile afresh on each call and turns it into the facts that the reporters send, so a
 * value can change between two calls.
 */
#include "features/services/reporting/PlayerFacts.h"

#include "analytics/SegmentTexts.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfileVIP.h"

namespace rummage::PlayerFacts {

int levelNumber()
{
    // Widened before the addition, since adding 1 to the largest int would overflow.
    return ClampToInt(int64_t{Profile::instance().progress().savedLevel} + 1);
}

bool isInstallDay()
{
    // A clock set back to before the profile was created still counts as the install day.
    return DateTime::UtcNow().date() <= Profile::instance().meta().createdTimestamp.date();
}

int boosterMilestone()
{
    const int used = Profile::instance().progress().boostersUsed;
    return isInstallDay() && (used == 1 || used == 8) ? used : 0;
}

std::string friendlyId()
{
    return Profile::instance().server().friendlyId;
}

std::string sourceSegment()
{
    return SegmentText(Profile::instance().segmentation().sourceSegment);
}

std::string skillSegment()
{
    return SegmentText(Profile::instance().segmentation().skillSegment);
}

std::string isVIP()
{
    return Profile::instance().vip().isVIPUser ? "true" : "false";
}

} // namespace rummage::PlayerFacts
