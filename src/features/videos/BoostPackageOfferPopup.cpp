/*
 * Offers undo boosters for a video and follows the result through the frame's visibility. The
 * claim starts the video, whose start hides the frame; OnVideoAnswered then pays out and closes
 * the popup.
 */
#include "features/videos/BoostPackageOfferPopup.h"

#include "ads/AdvertisingManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "config/Config.h"
#include "engine/graphics/Text.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

#include <fmt/core.h>

namespace rummage {
namespace {

int RewardAmount()
{
    return Config::instance().GetValue("boostPackageOffer.rewardAmount", 0);
}

} // namespace

void BoostPackageOfferPopup::OnInit()
{
    m_frame = Bind("Frame");
    m_claimButton = Bind("ClaimButton");
    m_claimButtonDisabled = Bind("ClaimButtonDisabled");
}

void BoostPackageOfferPopup::OnShow(const Params&)
{
    m_frame->setActive(true);
    Bind<Text>("RewardCount")->setText(fmt::format("x{}", RewardAmount()));
    RefreshClaimButton();
}

void BoostPackageOfferPopup::OnUpdate()
{
    // Checked on every update, since a video can become ready or be lost while the popup is open.
    RefreshClaimButton();
    // With the frame hidden a video is under way, so the back key must not decline the offer.
    if (m_frame->isActive() && !BusyOverlay::instance().showing())
        ClickOnBackKey("DeclineButton");
}

void BoostPackageOfferPopup::RefreshClaimButton()
{
    const bool hasVideo = AdvertisingManager::instance().CanShowRewardedVideo();
    m_claimButton->setActive(hasVideo);
    m_claimButtonDisabled->setActive(!hasVideo);
}

void BoostPackageOfferPopup::OnButtonClicked(const std::string& name)
{
    if (name == "DeclineButton") {
        Close(true);
    } else if (name == "ClaimButton") {
        AdvertisingManager::instance().OfferVideo("boostPackageOffer", {this, &BoostPackageOfferPopup::OnVideoAnswered},
            {.onStart = {this, [this] { m_frame->setActive(false); }}});
    }
}

void BoostPackageOfferPopup::OnVideoAnswered(bool completed)
{
    if (completed) {
        // Paid before the popup's state is looked at, so a completed video is rewarded even if the
        // popup is no longer active.
        Profile::instance().player().undo += RewardAmount();
        Profile::Save();
    }
    // Only the video's start hides the frame, so a frame still active means that none played and
    // the popup stays open for another try.
    if (isActive() && !m_frame->isActive())
        Close(!completed);
}

} // namespace rummage
