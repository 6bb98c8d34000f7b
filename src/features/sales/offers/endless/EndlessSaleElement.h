// One step of the endless path in a slot of its popup: its rewards or its price, and whether it is the next step.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace rummage {

class RewardElement;
class Text;
class TooltipRewards;

class EndlessSaleElement : public Component {
public:
    /// (product, isIAP, step): the price button of the next step has been tapped.
    using ClickCallback = Callback<const std::string&, bool, int>;

    static constexpr int MAX_REWARDS_IN_PRIZE_CONTAINER = 3;
    static constexpr float DEFAULT_REWARD_ELEMENT_SCALE = 0.43f;
    static constexpr float EXTRA_REWARD_ELEMENT_SCALE = 0.35f;
    /// The free steps whose rewards are wrapped in chest 1 to 6.
    static constexpr std::array<int, 6> CHESTS_TIER_BY_SALE_NUM = {11, 21, 38, 50, 62, 74};

    void Init(ClickCallback callback, int step);
    /// Shows `step`, locked unless it is the next one.
    void InitProduct(int step);
    /// The step has been taken: a checkmark in place of the price.
    void AnimateCollected();
    /// The look of the next step.
    void AnimateUnlocked();
    int step() const { return m_saleNum; }

private:
    void Bind();
    void OnPriceClicked();
    void ShowPaid();
    void ShowFree();
    void SetRewardScale(float scale);
    void SetPrice(const std::string& text);

    bool m_isBound = false;
    int m_saleNum = 0;
    bool m_isIAP = false;
    std::string m_product;
    ClickCallback m_clickCallback;
    std::array<Ref<RewardElement>, MAX_REWARDS_IN_PRIZE_CONTAINER> m_prizeRewards;
    Ref<TooltipRewards> m_chestToolTip;
    Ref<Text> m_priceText;
    Ref<Text> m_priceTextLocked;
};

} // namespace rummage
