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

    /// Plays the frame that an AVATAR_FRAME reward names in its metadata, titled with the frame's name, on `overlay`,
    /// which it first makes over `parent` when it is empty; `callback` hears `rewardName` at the end. The frame itself
    /// is granted by the caller, through AvatarManager::OnFrameAvatarClaimed. False, with nothing shown and nothing
    /// called, when the metadata is no whole number.
    static bool ShowFrameOf(Ref<AvatarFrameRewardOverlay>& overlay, Object& parent, const Reward& reward,
        const std::string& rewardName, Callback<const std::string&> callback);

    /// The frame shown by the next Animate.
    void setFrameInfo(const AvatarManager::FrameInfo& frame) { m_frameInfo = frame; }
    void Animate(std::vector<Reward> rewards, Options options) override;

private:
    AvatarManager::FrameInfo m_frameInfo;
};

} // namespace rummage
