// One of the four steps of the chain sale's popup: its rewards or chest, its price or free label, its discount, and
// its received, current or locked look.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <array>
#include <string>
#include <vector>

namespace rummage {

class Animator;
class RewardElement;
class Text;
class TooltipRewards;

class ChainSaleElement : public Component {
public:
    /// (product, isIAP, saleNum): the next step has been tapped.
    using ClickCallback = Callback<const std::string&, bool, int>;

    static constexpr int MAX_REWARDS_IN_PRIZE_CONTAINER = 3;

    /// Raised when the collect animation of an element reaches its event: the rewards may fly on.
    Event<> OnCollecteAnimTriggered;

    void Init(ClickCallback callback, int saleNum);
    void InitProduct(int saleNum);
    /// Received, current or locked, from the steps collected.
    void Refresh();
    /// The step has just been taken.
    void AnimateCollected();
    /// The step has just become the next one.
    void AnimateUnlocked();
    /// Seconds of its unlock animation.
    float unlockDuration() const;
    /// What it shows: the draw of a free step, the payouts of a paid one.
    const std::vector<Reward>& allRewards() const { return m_allRewards; }

protected:
    void Update() override;

private:
    void Bind();
    void UpdateItems(const std::vector<Reward>& rewards);
    void OnButtonClicked(const std::string& name);
    void SetPrice(const std::string& text);

    bool m_isBound = false;
    int m_saleNum = 0;
    bool m_isIAP = false;
    std::string m_product;
    std::vector<Reward> m_allRewards;
    ClickCallback m_clickCallback;
    Ref<Animator> m_animator;
    std::array<Ref<RewardElement>, MAX_REWARDS_IN_PRIZE_CONTAINER> m_prizeRewards;
    Ref<TooltipRewards> m_tooltip;
};

} // namespace rummage
