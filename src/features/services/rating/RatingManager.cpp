/*
 * Decides when the rating prompt is due and records what comes of it. Victories are counted in
 * memory for this run, while prompts and ratings live in the profile. HandleRatingPrompt checks
 * and records the prompt before the popup opens; Rate or Postpone then reports the answer.
 */
#include "features/services/rating/RatingManager.h"

#include "analytics/AnalyticsManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/social/ProfilePrompts.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr int MOST_STARS = 5;

ProfileRating& Rating()
{
    return Profile::instance().rating();
}

int SavedLevel()
{
    return Profile::instance().progress().savedLevel;
}

} // namespace

void RatingManager::Init()
{
    Level::OnVictory.Subscribe(this, [this](Level&) { ++m_victoriesThisRun; });
    m_initialized = true;
}

bool RatingManager::isFirstOrSecondRatingAllowed() const
{
    const ProfileRating& rating = Rating();
    if (!rating.rated)
        return true;
    // A player who gave a low rating, or came from an older save that rated, is not asked again.
    const int levels = Config::instance().GetValue("rating.levelsBeforeSecondPrompt", 50);
    // With a gap of 50, a player who rated at level 30 can be asked again from level 80. A second
    // rating raises the counter to 2, which ends the prompts. The sum is taken in 64 bits so that
    // a large configured gap cannot overflow.
    return rating.ratedCounter == 1 && rating.starsRated >= 0
        && int64_t{SavedLevel()} >= int64_t{rating.lastRatedLevel} + levels;
}

bool RatingManager::IsGoingToShowPopup() const
{
    const Config& config = Config::instance();
    // The days are compared by date, so a prompt at 23:50 does not block one at 00:10.
    return config.GetValue("rating.enabled", false) && Rating().lastPrompt.date() != Clock::now().date()
        && m_victoriesThisRun >= config.GetValue("rating.minimumVictories", 3) && isFirstOrSecondRatingAllowed();
}

bool RatingManager::HandleRatingPrompt()
{
    if (!IsGoingToShowPopup())
        return false;
    ProfileRating& rating = Rating();
    // Stored at showing time, so the daily limit holds whatever the player answers, and Postpone
    // need not write to the profile.
    rating.lastPrompt = Clock::now();
    CountOne(rating.promptCounter);
    Profile::Save();
    AnalyticsManager::ReportEvent("rateUs", Json::Object({{"action", "shown"}, {"promptCount", rating.promptCounter}}));
    return true;
}

bool RatingManager::Rate(int stars)
{
    stars = std::clamp(stars, 1, MOST_STARS);
    ProfileRating& rating = Rating();
    rating.rated = true;
    ++rating.ratedCounter;
    rating.starsRated = stars;
    // This level is the base from which the gap to a second prompt is measured.
    rating.lastRatedLevel = SavedLevel();
    Profile::Save();
    AnalyticsManager::ReportEvent("rateUs", Json::Object({{"action", "rate"}, {"stars", stars}}));
    OnUserRated.Raise(stars);
    return stars >= Config::instance().GetValue("rating.minimumStarsForStore", 4);
}

void RatingManager::Postpone()
{
    AnalyticsManager::ReportEvent("rateUs", Json::Object({{"action", "later"}, {"stars", 0}}));
    OnUserPostponed.Raise();
}

std::string RatingManager::storeLink()
{
    return Config::instance().GetValue("rating.storeLink", std::string());
}

} // namespace rummage
