/*
 * Offers a gift for a rewarded video, with a cooldown that rests on the time of the last claim in
 * the profile. That one time both starts the cooldown and seeds the choice of the gift, so the
 * gift stays the same until the next claim. ShowVideo notes when the video starts, and
 * HandleVideoWatched falls back on that time if the server's clock is gone by then.
 */
#include "ads/StoreRVManager.h"

#include "backend/FeatureManagerBase.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Random.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileAdvertisement.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr std::string_view MINIMUM_LEVEL_KEY = "ads.rewardedVideo.storeRV.minimumLevel";

bool IsUnlocked(std::string_view switchKey)
{
    return Config::instance().GetValue(switchKey, false)
        && FeatureManagerBase::HasReachedLevel(StoreRVManager::unlockLevel());
}

DateTime& LastShown()
{
    return Profile::instance().advertisement().lastStoreRVShown;
}

} // namespace

int StoreRVManager::unlockLevel()
{
    return Config::instance().GetValue(MINIMUM_LEVEL_KEY, 0);
}

bool StoreRVManager::isMainButtonUnlocked()
{
    return IsUnlocked("ads.rewardedVideo.storeRV.mainButtonEnabled");
}

bool StoreRVManager::isStoreBannerUnlocked()
{
    return IsUnlocked("ads.rewardedVideo.storeRV.bannerEnabled");
}

StoreRVManager::TooltipShowOption StoreRVManager::GetShopTooltipOption()
{
    const int option = Config::instance().GetValue("ads.rewardedVideo.storeRV.tooltipOption", 0);
    // Values outside the enum, such as 3 or -1, count as NEVER.
    return option == 1 || option == 2 ? static_cast<TooltipShowOption>(option) : TooltipShowOption::NEVER;
}

// With a claim at 10:00 and an interval of 30 minutes, 10 minutes are left at 10:20 and zero from
// 10:30 on. A player who has never claimed has no wait.
TimeSpan StoreRVManager::timeLeftToNextVideo()
{
    if (!Clock::isReady() || LastShown() == DateTime::MIN)
        return TimeSpan::ZERO;
    const int minutes = Config::instance().GetValue("ads.rewardedVideo.storeRV.interval", 0);
    return std::max(LastShown().AddMinutes(minutes) - Clock::utcNow(), TimeSpan::ZERO);
}

bool StoreRVManager::IsCooldownFinished()
{
    // The clock is checked here as well, because timeLeftToNextVideo also gives zero when the time
    // is unknown.
    return Clock::isReady() && timeLeftToNextVideo() <= TimeSpan::ZERO;
}

bool StoreRVManager::CanStartStoreRV()
{
    return IsCooldownFinished() && AdvertisingManager::instance().CanShowRewardedVideo();
}

std::vector<Reward> StoreRVManager::GetRewards()
{
    Random& random = Random::shared();
    // The shared generator is seeded for this one draw and then put back, so that other users of
    // it do not get a sequence that repeats.
    const uint64_t state = random.state();
    const int64_t ticks = LastShown().ticks();
    // Folds the upper 32 bits into the lower ones so that both halves of the time affect the seed.
    random.Seed(static_cast<int32_t>(ticks ^ (ticks >> 32)));
    auto rewards
        = RewardManager::instance().GetRewards(Config::instance().GetValue("ads.rewardedVideo.storeRV.reward", ""));
    random.setState(state);
    return rewards;
}

void StoreRVManager::ShowVideo(Callback<bool> answer, Callback<> onStart)
{
    const auto start = [this, onStart] {
        if (Clock::isReady())
            m_videoStartedTime = Clock::utcNow();
        onStart();
    };
    AdvertisingManager::instance().OfferVideo("storeRV", std::move(answer), {.onStart = {this, start}});
}

void StoreRVManager::HandleVideoWatched()
{
    // If the clock was ready neither now nor at the start of a video, nothing is saved, and
    // neither the cooldown nor the gift moves on.
    const std::optional<DateTime> time = Clock::isReady() ? Clock::utcNow() : m_videoStartedTime;
    if (!time)
        return;
    // The next gift is seeded from this time, and the profile keeps no more than its whole seconds.
    LastShown() = DateTime::FromTicks(time->ticks() - time->ticks() % TimeSpan::TICKS_PER_SECOND);
    Profile::Save();
}

} // namespace rummage
