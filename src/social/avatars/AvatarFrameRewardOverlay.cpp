#include "social/avatars/AvatarFrameRewardOverlay.h"

#include "engine/templates/Templates.h"
#include "social/avatars/PlayerAvatarElement.h"

namespace rummage {

Ref<AvatarFrameRewardOverlay> AvatarFrameRewardOverlay::Create(Object& parent)
{
    const auto overlay = Templates::Instantiate<AvatarFrameRewardOverlay>(TEMPLATE, parent);
    if (overlay)
        overlay->Init();
    return overlay;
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
