/*
 * Works out a feature's default answers from the virtual unlockLevel, startDate and endDate, so
 * overriding those is enough to change them.
 */
#include "app/FeatureManagerBase.h"

#include "base/Clock.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

bool FeatureManagerBase::isUnlocked() const
{
    // Adding 1 matches unlockLevel, which counts from 1: a savedLevel of 9 opens a feature of
    // level 10. The 64-bit sum keeps a huge level from overflowing.
    return int64_t{Profile::instance().progress().savedLevel} + 1 >= unlockLevel();
}

bool FeatureManagerBase::isOngoing() const
{
    const DateTime now = Clock::utcNow();
    return Clock::isReady() && startDate() < now && now < endDate();
}

bool FeatureManagerBase::isOnline() const
{
    return Clock::isReady();
}

TimeSpan FeatureManagerBase::timeRemaining() const
{
    return isOngoing() ? endDate() - Clock::utcNow() : TimeSpan();
}

} // namespace rummage
