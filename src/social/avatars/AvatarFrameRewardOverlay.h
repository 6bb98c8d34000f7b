// The reward overlay of a won avatar frame: the frame drops in round the first avatar, and opens to the prize.
#pragma once

#include "economy/overlays/RewardOverlay.h"
#include "social/avatars/AvatarManager.h"

namespace rummage {

class AvatarFrameRewardOverlay : public RewardOverlay {
public:
    static constexpr std::string_view TEMPLATE = "AvatarFrameRewardOverlay";

    /// Makes a hidden overlay that fills `parent`.
    static Ref<AvatarFrameRewardOverlay> Create(Object& parent);

    /// The frame shown by the next Animate.
    void setFrameInfo(const AvatarManager::FrameInfo& frame) { m_frameInfo = frame; }
    void Animate(std::vector<Reward> rewards, Options options) override;

private:
    AvatarManager::FrameInfo m_frameInfo;
};

} // namespace rummage
