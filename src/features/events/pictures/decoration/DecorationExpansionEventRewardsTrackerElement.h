// The decoration screen's drawer of reward tiers: a card for each, with its reward (a chest for the last), its lock
// and check mark and the connectors between cards. It opens over the screen and scrolls to the tier worked towards.
#pragma once

#include "features/events/pictures/TierDrawer.h"

#include <vector>

namespace rummage {

class RewardElement;
class Text;
class TooltipRewards;

class DecorationExpansionEventRewardsTrackerElement final : public TierDrawer {
public:
    /// One tier's card; a part that the card lacks stays empty.
    struct TierVisual {
        Ref<Object> root;
        bool isChest = false;
        bool isFirst = false;
        Ref<Object> lockIcon;
        Ref<Object> completeIcon;
        Ref<Object> rewardIncompleteBackground;
        Ref<Object> rewardCompleteBackground;
        Ref<Object> progressIncompleteBackground;
        Ref<Object> progressCompleteBackground;
        Ref<Text> progressText;
        Ref<Object> closedChest;
        Ref<Object> openChest;
        Ref<Object> rewardObject;
        Ref<RewardElement> rewardElement;
        Ref<TooltipRewards> chestTooltipRewards;
        Ref<Object> progressStart;
        Ref<Object> progressEnd;
        Ref<Object> progressStartActive;
        Ref<Object> progressEndActive;
    };

    /// Binds its children, closed, and builds the cards.
    void Init();

private:
    int tierCount() const override;
    int scrollTier() const override;
    Object& BuildCard(int tier) override;
    void UpdateCard(int tier, bool initializing) override;
    void StopTooltips() override;
    void UpdateButtons() override;
    void UpdateTierVisual(TierVisual& node, int rewardTier);
    void UpdateTierVisualInternal(TierVisual& node, int rewardIndex, int currentProgressTier, bool initializing);

    std::vector<TierVisual> m_tierVisuals;
};

} // namespace rummage
