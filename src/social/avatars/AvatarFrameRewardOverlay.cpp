/*
 * Plays the base reward overlay with a preview of the won frame in it. ShowFrameOf reads the frame
 * id from the reward, makes the overlay if there is none, hands it the frame and starts Animate,
 * which dresses the preview before the base class takes over.
 */
#include "social/avatars/AvatarFrameRewardOverlay.h"

#include "app/strings/StringManager.h"
#include "engine/values/Strings.h"
#include "social/avatars/PlayerAvatarElement.h"

namespace rummage {

Ref<AvatarFrameRewardOverlay> AvatarFrameRewardOverlay::Create(Object& parent)
{
    const Ref<RewardOverlay> overlay = RewardOverlay::Create(parent, TEMPLATE);
    return overlay ? dynamic_cast<AvatarFrameRewardOverlay*>(overlay.get()) : nullptr;
}

bool AvatarFrameRewardOverlay::ShowFrameOf(Ref<AvatarFrameRewardOverlay>& overlay, Object& parent, const Reward& reward,
    const std::string& rewardName, Callback<const std::string&> callback)
{
    // Parsed before anything is made, so metadata without a number leaves `overlay` untouched.
    const std::optional<int> frameId = ParseInt(reward.metadata);
    if (!frameId)
        return false;
    // The caller's reference is filled here, so its next frame plays on the same overlay.
    if (!overlay)
        overlay = Create(parent);
    const AvatarManager::FrameInfo frame = AvatarManager::instance().GetFrameInfoById(*frameId);
    // Must come before Animate, which reads the stored frame for the preview.
    overlay->setFrameInfo(frame);
    overlay->Animate({reward},
        {.rewardName = rewardName,
            .endCallback = std::move(callback),
            .showFeedback = false,
            .executeCBBeforeFeedback = true,
            .titleText = StringManager::FormatString(
                "frameUnlockedRewardOverlayTitle", StringManager::GetString("frame" + frame.frameName)),
            .claimWithoutEvent = true,
            .subtitleText = StringManager::GetString("frameUnlockedRewardOverlaySubtitle")});
    return true;
}

void AvatarFrameRewardOverlay::Animate(std::vector<Reward> rewards, Options options)
{
    const AvatarManager& catalogue = AvatarManager::instance();
    // front() on an empty vector is undefined, so an empty catalogue gives a blank avatar instead.
    const AvatarManager::AvatarInfo first
        = catalogue.avatars().empty() ? AvatarManager::AvatarInfo{} : catalogue.avatars().front();
    Bind<PlayerAvatarElement>("FramePreview")->Init({first, m_frameInfo});
    RewardOverlay::Animate(std::move(rewards), std::move(options));
}

} // namespace rummage
