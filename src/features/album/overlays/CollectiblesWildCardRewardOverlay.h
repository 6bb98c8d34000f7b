// A wild card: one card of its rarity, preferably one not yet held, turned face up on a tap and claimed on the next.
#pragma once

#include "features/album/AlbumCatalogue.h"
#include "features/album/overlays/CollectiblesRewardOverlay.h"

#include <optional>

namespace rummage {

class CollectiblesCardElement;

class CollectiblesWildCardRewardOverlay : public CollectiblesRewardOverlay {
public:
    static constexpr std::string_view TEMPLATE = "RewardOverlayCollectiblesWildCard";

    static Ref<CollectiblesWildCardRewardOverlay> Create(Object& parent);

    void Init(Reward::Type rewardType, const std::string& rewardSource, Callback<> onClaimedCallback) override;
    void AnimateIn(bool useBackground) override;
    void AnimateOut() override;

private:
    float GetInAnimationDuration() const override { return ClipLength("Reward_collectibleswildcard_animation_in"); }
    float GetOutAnimationDuration() const override { return ClipLength("Reward_collectibleswildcard_animation_out"); }
    float GetOpenAnimationDuration() const override { return ClipLength("Reward_collectibleswildcard_animation_open"); }
    void AnimateOpen() override;
    void AnimateClaim() override;
    void SetState(State state) override;
    void OnButtonClicked() override;
    void Update() override;
    void OnClipEvent(const std::string& event);

    std::optional<Card> m_distributedCard;
    Ref<CollectiblesCardElement> m_cardElement;
};

} // namespace rummage
