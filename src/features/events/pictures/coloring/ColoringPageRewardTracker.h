// The colouring screen's drawer of its ten reward tiers: a card for each with its number, its first reward while it is
// to come, a lock on the tiers to come, a check mark on those done, and the end chest, whose tap shows what it holds.
#pragma once

#include "features/events/pictures/TierDrawer.h"

#include <vector>

namespace rummage {

class RewardElement;
class Text;
class TooltipRewards;

class ColoringPageRewardTracker final : public TierDrawer {
public:
    /// One tier's card; a part that the card lacks stays empty.
    struct TierVisual {
        Ref<Object> root;
        bool isChest = false;
        bool isFirst = false;
        Ref<Object> lockIcon;
        Ref<Object> checkmarkContainer;
        Ref<Object> progressActiveContainer;
        Ref<Object> bottomVisual;
        Ref<Object> topVisual;
        Ref<Text> progressText;
        Ref<Object> closedChest;
        Ref<Object> openChest;
        Ref<Object> rewardObj;
        Ref<RewardElement> rewardElement;
        Ref<TooltipRewards> tooltipRewards;
    };

    /// The number of tiers, the chest's the last.
    static constexpr int TIERS = 10;

    /// Binds its children, closed, and builds the cards.
    void OnInit();

private:
    int tierCount() const override { return TIERS; }
    int scrollTier() const override;
    Object& BuildCard(int tier) override;
    void UpdateCard(int tier, bool initializing) override;
    void StopTooltips() override;
    void UpdateButtons() override;

    std::vector<TierVisual> m_tierVisuals;
};

} // namespace rummage
