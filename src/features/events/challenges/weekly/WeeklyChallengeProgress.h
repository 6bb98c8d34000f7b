// The bar of the weekly challenge's current tier: the goal item, "collected/goal", the tier's prize and the time left.
// The home panel and the tiers popup each show one.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace rummage {

class Countdown;
class Graphic;
class Image;
class RewardElement;
class Text;

class WeeklyChallengeProgress : public Component {
public:
    /// Binds its children; optional ones may be missing.
    void Init();
    /// Whether it shows: a challenge runs, or it is locked, or the first-time explanation waits.
    bool IsFeatureActive() const;
    void Refresh();
    /// Caps `amount` at the tier's goal; a goal of 0 draws the bar full.
    void SetAmount(float amount);
    void ShowReward();
    void LoadGoalItemIcon();
    /// What the bar shows at rest; the tier's items unless set.
    std::function<int()> restingAmount;

private:
    void Update() override;
    void UpdateTimer();

    Ref<Countdown> m_countdown;
    Ref<Image> m_itemIcon;
    Ref<RewardElement> m_rewardElement;
    Ref<Text> m_progressText;
    Ref<Text> m_itemsAmountText;
    Ref<Graphic> m_progressFill;
};

} // namespace rummage
