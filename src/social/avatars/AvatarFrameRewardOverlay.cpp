#include "social/avatars/AvatarFrameRewardOverlay.h"

#include "social/avatars/PlayerAvatarElement.h"

namespace rummage {

Ref<AvatarFrameRewardOverlay> AvatarFrameRewardOverlay::Create(Object& parent)
{
    const Ref<RewardOverlay> overlay = RewardOverlay::Create(parent, TEMPLATE);
    return overlay ? dynamic_cast<AvatarFrameRewardOverlay*>(overlay.get()) : nullptr;
}

void AvatarFrameRewardOverlay::Animate(std::vector<Reward> rewards, Options options)
{
    const AvatarManager& catalogue = AvatarManager::instance();
    const AvatarManager::AvatarInfo first
        = catalogue.avatars().empty() ? AvatarManager::AvatarInfo{} : catalogue.avatars().front();
    Bind<PlayerAvatarElement>("FramePreview")->Init({first, m_frameInfo});
    RewardOverlay::Animate(std::move(rewards), std::move(options));
}

} // namespace rummage
