// One step of a path in a slot of its popup: its rewards, or the chest that wraps them, its price, and whether it is
// the next step.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class RewardElement;
class StepSale;
class Text;
class TooltipRewards;

/// What one sale's steps look like beyond their content.
struct StepSaleLook {
    /// The string that a free step's price button reads.
    std::string_view freeText;
    /// The chest, 1 to 6, that wraps the rewards of a free step when they are more than three; 0 for none.
    int (*chestOfStep)(int step) = nullptr;
};

class StepSaleElement : public Component {
public:
    /// (product, isIAP, step): the price button of the next step has been tapped.
    using ClickCallback = Callback<const std::string&, bool, int>;

    static constexpr int MAX_REWARDS_IN_PRIZE_CONTAINER = 3;
    static constexpr int CHESTS = 6;
    static constexpr float DEFAULT_REWARD_ELEMENT_SCALE = 0.43f;
    static constexpr float EXTRA_REWARD_ELEMENT_SCALE = 0.35f;

    void Init(const StepSale& sale, const StepSaleLook& look, ClickCallback callback, int step);
    /// Shows `step`, locked unless it is the next one.
    void InitProduct(int step);
    /// The step has been taken: a checkmark in place of the price.
    void AnimateCollected();
    /// The look of the next step.
    void AnimateUnlocked();
    int step() const { return m_saleNum; }
    /// What it shows: the draw of a free step, the coins of a paid one. Empty until a paid step has its product.
    const std::vector<Reward>& allRewards() const { return m_allRewards; }

private:
    void Bind();
    void OnPriceClicked();
    void ShowPaid();
    void ShowFree();
    void SetRewardScale(float scale);
    void SetPrice(const std::string& text);

    const StepSale* m_sale = nullptr;
    StepSaleLook m_look;
    bool m_isBound = false;
    int m_saleNum = 0;
    bool m_isIAP = false;
    std::string m_product;
    std::vector<Reward> m_allRewards;
    ClickCallback m_clickCallback;
    std::array<Ref<RewardElement>, MAX_REWARDS_IN_PRIZE_CONTAINER> m_prizeRewards;
    Ref<TooltipRewards> m_chestToolTip;
    Ref<Text> m_priceText;
    Ref<Text> m_priceTextLocked;
};

} // namespace rummage
