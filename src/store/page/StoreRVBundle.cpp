/*
 * Offers a rewarded video and opens a gift once it has been watched to the end. Update compares
 * the card with StoreRVManager and calls UpdateRVButtons when the cooldown or the tooltip option
 * has changed. A click leads through OnVideoClicked to OnVideoEnded, which opens the reward
 * overlay; OnGiftClaimed then refreshes the card and tells the owner. Init must run before the
 * rest, since it binds the parts that they use.
 */
#include "store/page/StoreRVBundle.h"

#include "ads/AdvertisingManager.h"
#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/overlays/RewardOverlay.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "store/StoreReports.h"
#include "store/page/StoreContent.h"

namespace rummage {

using enum StoreRVManager::TooltipShowOption;

void StoreRVBundle::Init(Object& overlayPanel, Callback<> onGiftClaimed)
{
    m_overlayPanel = &overlayPanel;
    m_onGiftClaimed = std::move(onGiftClaimed);
    m_button = Bind("RewardedVideoButton");
    m_videoTooltipRewards = Bind<TooltipRewards>("TooltipRewards");
    m_button->Get<Button>()->OnClick.Subscribe(this, &StoreRVBundle::OnVideoClicked);
    Bind<Button>("RewardedVideoButtonDisabled")->OnClick.Subscribe(this, &StoreRVBundle::OnDisabledClicked);
    Bind<Button>("PresentIcon")->OnClick.Subscribe(this, &StoreRVBundle::PlayTooltipRewards);
}

void StoreRVBundle::UpdateRVButtons()
{
    setActive(StoreRVManager::isStoreBannerUnlocked());
    m_tooltipOption = StoreRVManager::GetShopTooltipOption();
    const bool isReady = StoreRVManager::IsCooldownFinished();
    m_button->setActive(isReady);
    Bind("RewardedVideoButtonDisabled")->setActive(!isReady);
    // Only the button component is switched here; the icon object is not deactivated.
    Bind<Button>("PresentIcon")->setComponentEnabled(m_tooltipOption != NEVER);
    m_videoTooltipRewards->Stop();
}

void StoreRVBundle::Update()
{
    // Covers updates that run before Init has bound the parts.
    if (!m_button)
        return;
    // The button's active state doubles as the memory of the last known cooldown, so the card is
    // left alone while both values hold.
    if (m_button->isActive() != StoreRVManager::IsCooldownFinished()
        || m_tooltipOption != StoreRVManager::GetShopTooltipOption())
        UpdateRVButtons();

    if (!m_button->isActive()) {
        // The time left is shown only when the clock is ready; until then the offline text takes
        // its place.
        Bind<Text>("TimerText")
            ->setText(Clock::isReady() ? TimeUtils::FormatTimeSpanMedium(StoreRVManager::timeLeftToNextVideo())
                                       : StringManager::GetString("storePopupVideoOffline"));
    } else if (m_tooltipOption == ALWAYS && !m_videoTooltipRewards->isPlaying()) {
        // The isPlaying check above keeps an open preview from being filled afresh at each update.
        m_videoTooltipRewards->Init(StoreRVManager::GetRewards());
        m_videoTooltipRewards->KeepOpen();
    }
}

void StoreRVBundle::TrySendVideoFailedEvent() const
{
    if (isActive() && m_button && m_button->isActive() && !AdvertisingManager::instance().CanShowRewardedVideo())
        AnalyticsManager::ReportEvent("adVideoFailed", Json::Object({{"videoLocation", "store"}}));
}

void StoreRVBundle::PlayTooltipRewards()
{
    m_videoTooltipRewards->Init(StoreRVManager::GetRewards());
    m_videoTooltipRewards->Animate();
}

void StoreRVBundle::PlayPrompt(const std::string& text)
{
    Bind<Text>("Tooltip/Label")->setText(text);
    Bind<Animator>("Tooltip")->Play("Toast");
}

void StoreRVBundle::OnDisabledClicked()
{
    const std::string timeLeft = TimeUtils::FormatTimeSpanMedium(StoreRVManager::timeLeftToNextVideo(), true);
    PlayPrompt(Clock::isReady() ? StringManager::FormatString("storePopupVideoCooldownTooltip", timeLeft)
                                : StringManager::GetString("storePopupVideoProblemTooltip"));
}

void StoreRVBundle::OnVideoClicked()
{
    // Asked again at the click, because the button's state follows only the cooldown and the video
    // may still be refused.
    if (!StoreRVManager::CanStartStoreRV())
        return PlayPrompt(StringManager::GetString("storePopupVideoProblemTooltip"));
    if (!Config::instance().GetValue("ads.rewardedVideo.showToDeclinedTargetedAdsUsers", false))
        StoreReports::Interaction("button", object().GetInParents<StoreContent>()->name(), "RewardedVideoButton");
    StoreRVManager::instance().ShowVideo({this, &StoreRVBundle::OnVideoEnded});
}

void StoreRVBundle::OnVideoEnded(bool completed)
{
    // A video that was not completed gives no gift and leaves the card as it is.
    if (!completed)
        return;
    // Created for the first gift and reused for later ones.
    if (!m_rewardOverlay)
        m_rewardOverlay = RewardOverlay::Create(*m_overlayPanel, RewardOverlay::INVITE_FRIENDS);
    // HandleVideoWatched is tied to the claim of the gift, not to the end of the video.
    m_rewardOverlay->Animate(StoreRVManager::GetRewards(),
        {.rewardName = "storeRV",
            .endCallback = {this, &StoreRVBundle::OnGiftClaimed},
            .showFeedback = false,
            .partsName = "DailyGift",
            .afterClaimCallback = {&StoreRVManager::instance(), &StoreRVManager::HandleVideoWatched}});
}

void StoreRVBundle::OnGiftClaimed()
{
    // Comes before the owner's callback, so that the owner finds the card already up to date.
    UpdateRVButtons();
    m_onGiftClaimed();
}

} // namespace rummage
