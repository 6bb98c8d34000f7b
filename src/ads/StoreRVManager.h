// The free gift for a rewarded video, offered once a cooldown by the store's card and by the home screen's button.
// After a completed video, take GetRewards first and then call HandleVideoWatched, which moves on to the next gift.
#pragma once

#include "ads/AdvertisingManager.h"
#include "base/managers/ManagerBase.h"
#include "profile/records/Reward.h"

#include <optional>
#include <vector>

namespace rummage {

class StoreRVManager : public ManagerBase, public Singleton<StoreRVManager> {
public:
    /// When the store's card shows what the gift holds.
    enum class TooltipShowOption { NEVER, ON_CLICK, ALWAYS };

    /// The home screen's button sends the player to the store's card, which should scroll into view.
    static inline Event<> OnStoreCardRequested;

    void Init() override { m_initialized = true; }

    /// "ads.rewardedVideo.storeRV.minimumLevel", counted from 1 as `FeatureManagerBase::unlockLevel`.
    static int unlockLevel();
    static bool isMainButtonUnlocked();
    static bool isStoreBannerUnlocked();
    static TooltipShowOption GetShopTooltipOption();

    /// Zero while the server's time is not known.
    static TimeSpan timeLeftToNextVideo();
    /// Never while the server's time is not known.
    static bool IsCooldownFinished();
    static bool CanStartStoreRV();
    /// The same rewards every time, until a video has been watched.
    static std::vector<Reward> GetRewards();

    /// AdvertisingManager::OfferVideo, for this offer.
    void ShowVideo(Callback<bool> answer, Callback<> onStart = {});
    /// Starts the cooldown.
    void HandleVideoWatched();

private:
    /// On the server's clock, for a claim that is made after that clock has been lost.
    std::optional<DateTime> m_videoStartedTime;
};

} // namespace rummage
