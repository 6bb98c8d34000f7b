/*
 * Measures how many whole days the player was away and draws three benefits from that number. Init
 * loads the gift bands and has CalculateDates run at once or on the first synchronisation of the
 * clock; that step stores the days, starts the ease and passes on the rest from adverts. The gift
 * waits until Handle is called, while the ease is worked out at each question from the saved level
 * and the start level. The days live for this run, the start level in the profile.
 */
#include "features/events/challenges/welcomeback/WelcomeBackManager.h"

#include "ads/AdvertisingManager.h"
#include "backend/OnlineTimeManager.h"
#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {
namespace {

const Config& config()
{
    return Config::instance();
}

ProfileProgress& progress()
{
    return Profile::instance().progress();
}

} // namespace

void WelcomeBackManager::Init()
{
    const bool loaded = JSONUtils::TryLoad(PATH, [this] {
        const Json file = JSONUtils::LoadResource(PATH);
        for (const Json& band : file["rewards"].items())
            m_properties.push_back({band["minDays"].asInt(), band["maxDays"].asInt(), band["rewardID"].asString()});
    });
    // Without its file the return is not measured in this run; an ease begun earlier goes on.
    if (!loaded)
        return;
    m_rewardsHandled = false;
    m_currentRewardID.clear();
    if (Clock::isReady()) {
        CalculateDates();
    } else {
        // Days away are measured once a run, at the first moment the server's time is known.
        OnlineTimeManager::OnSynchronized.Subscribe(this, [this] {
            // The exchange lets the first synchronisation through and turns later ones away, since
            // measuring again would restart the ease and the rest from adverts.
            if (!std::exchange(m_hasRecoveredFromOffline, true))
                CalculateDates();
        });
    }
    m_initialized = true;
}

void WelcomeBackManager::CalculateDates()
{
    const DateTime end = Profile::instance().meta().previousSessionEndVerified;
    if (!Clock::isReady() || end == DateTime())
        return;
    // 3.9 days count as 3; a negative result, with the clock before the stored end, counts as
    // unknown rather than 0.
    const int days = TruncateToInt((Clock::utcNow() - end).totalDays());
    m_verifiedInactiveDays = days >= 0 ? std::optional(days) : std::nullopt;
    TryStartEaseLevels();
    TryGiveAdsCooldown();
}

DateTime WelcomeBackManager::cheatPreviousSessionEnd() const
{
    return Profile::instance().meta().previousSessionEndVerified;
}

void WelcomeBackManager::setCheatPreviousSessionEnd(DateTime end)
{
    Profile::instance().meta().previousSessionEndVerified = end;
    CalculateDates();
    m_rewardsHandled = false;
}

std::optional<int> WelcomeBackManager::inactiveDays() const
{
    return m_verifiedInactiveDays;
}

// The gift

const WelcomeBackRewardProperties* WelcomeBackManager::FindBand() const
{
    // Callers must have checked that the days are known, as the optional is read unchecked. The
    // first matching band in file order wins: with bands 3 to 6 and 7 to 13, 7 days take the
    // second and 14 none.
    for (const WelcomeBackRewardProperties& band : m_properties) {
        if (band.minDays <= *m_verifiedInactiveDays && *m_verifiedInactiveDays <= band.maxDays)
            return &band;
    }
    return nullptr;
}

bool WelcomeBackManager::IsGoingToShowPopup() const
{
    if (m_rewardsHandled || !config().GetValue("welcomeBackRewards.enabled", false) || !m_verifiedInactiveDays)
        return false;
    // This unlock level is compared with the saved level as it stands.
    return progress().savedLevel >= config().GetValue("welcomeBackRewards.minimumLevel", 0) && FindBand();
}

bool WelcomeBackManager::Handle()
{
    if (m_rewardsHandled || !config().GetValue("welcomeBackRewards.enabled", false))
        return false;
    if (progress().savedLevel < config().GetValue("welcomeBackRewards.minimumLevel", 0) || !m_verifiedInactiveDays)
        return false;
    // Set before the search, so a return outside all bands is settled for this run too. The
    // refusals above leave it unset, so a later call can still succeed once the days are known.
    m_rewardsHandled = true;
    m_currentRewardID.clear();
    if (const WelcomeBackRewardProperties* band = FindBand()) {
        m_currentRewardID = band->rewardID;
        return true;
    }
    return false;
}

// The ease

bool WelcomeBackManager::IsEaseUnlocked() const
{
    // The saved level may lie one below the configured minimum: a minimum of 10 opens the ease at
    // saved level 9, while the gift's own minimum of 10 would need 10.
    return config().GetValue("game.welcomeBackEase.enabled", false)
        && progress().savedLevel >= config().GetValue("game.welcomeBackEase.minimumLevel", 0) - 1;
}

bool WelcomeBackManager::IsLevelEaseActive() const
{
    const int start = progress().welcomeBackEaseStartLevel;
    const int64_t levels = config().GetValue("game.welcomeBackEase.levelsToEase", 0);
    // A start of 20 with 3 levels covers saved levels 20, 21 and 22. A negative start counts as no
    // ease, and the 64-bit level count keeps the sum from overflowing.
    return IsEaseUnlocked() && start >= 0 && start <= progress().savedLevel && progress().savedLevel < start + levels;
}

int WelcomeBackManager::GetEaseLevelNum() const
{
    // With a start of 20, saved level 21 gives 2.
    return IsLevelEaseActive() ? progress().savedLevel - progress().welcomeBackEaseStartLevel + 1 : 0;
}

float WelcomeBackManager::GetEaseItemsMultiplier() const
{
    switch (GetEaseLevelNum()) {
    case 0: return 1;
    case 1: return config().GetValue("game.welcomeBackEase.itemsMultiplierFirstLevel", 0.f);
    case 2: return config().GetValue("game.welcomeBackEase.itemsMultiplierSecondLevel", 0.f);
    default: return config().GetValue("game.welcomeBackEase.itemsMultiplierThirdLevelPlus", 0.f);
    }
}

void WelcomeBackManager::TryStartEaseLevels()
{
    if (!IsEaseUnlocked() || !m_verifiedInactiveDays
        || *m_verifiedInactiveDays < config().GetValue("game.welcomeBackEase.minimumInactivityDays", 0))
        return;
    // A new qualifying return moves the start to the present level, so a window still running
    // begins anew; saving it lets the ease go on in later runs.
    progress().welcomeBackEaseStartLevel = progress().savedLevel;
    Profile::Save();
}

// The adverts

void WelcomeBackManager::TryGiveAdsCooldown() const
{
    AdvertisingManager* ads = AdvertisingManager::existing();
    if (!ads || !m_verifiedInactiveDays)
        return;
    const int days = *m_verifiedInactiveDays;
    // The two advert settings are checked apart, each with its own minimum of days, so one return
    // can bring both.
    if (config().GetValue("game.welcomeBackAds.dontShowAds.enabled", false)
        && days >= config().GetValue("game.welcomeBackAds.dontShowAds.minimumInactivityDays", 0))
        ads->DontShowAdsForXHours(config().GetValue("game.welcomeBackAds.dontShowAds.dontShowXHours", 0));
    if (config().GetValue("game.welcomeBackAds.cooldownOverride.enabled", false)
        && days >= config().GetValue("game.welcomeBackAds.cooldownOverride.minimumInactivityDays", 0))
        ads->OverrideCooldownSecondsForXHours(
            config().GetValue("game.welcomeBackAds.cooldownOverride.cooldownXHours", 0),
            config().GetValue("game.welcomeBackAds.cooldownOverride.cooldownSeconds", 0));
}

// Analytics

Json WelcomeBackManager::EaseParameters(const Level& level) const
{
    // The item factor is applied in standard mode alone, so other modes report no ease level.
    if (level.mode() != Level::Mode::STANDARD || !IsLevelEaseActive())
        return {};
    return Json::Object({{"welcomeBackeEaseLevel", GetEaseLevelNum()}});
}

Json WelcomeBackManager::GetLevelStartedAnalyticsParams(const Level& level) const
{
    return EaseParameters(level);
}

Json WelcomeBackManager::GetLevelEndedAnalyticsParams(const Level& level, bool) const
{
    return EaseParameters(level);
}

} // namespace rummage
