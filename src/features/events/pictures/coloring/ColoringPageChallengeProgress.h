// The colouring page's bar of the tier in progress: the colours bought toward it against its goal, and its reward, or
// the chest on the last tier. After a colour is bought, and when the screen opens, it fills up and hands each full
// tier in turn to the screen, which pays it, until no tier is full or all ten are done. Its children are
// "ProgressFill", "ProgressFillText", "RewardElement" and "ChestIcon".
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/UiComponent.h"

#include <functional>

namespace rummage {

class Graphic;
class Object;
class RewardElement;
class Text;

class ColoringPageChallengeProgress final : public UiComponent {
public:
    /// The screen's part of a full tier: it completes and pays it, and calls `done` once the player has seen it.
    using TierCompletion = std::function<void(std::function<void()> done)>;

    /// Seconds that the bar takes to fill to what was bought.
    static constexpr float FILL_DURATION = 1;

    void Init(TierCompletion progressBarFull);
    /// Shows that many colours of the tier in progress, up to its goal; a goal of 0 is drawn full.
    void setAmount(float amount);
    /// Shows where the bar starts from.
    void UpdateProgressAmount();
    /// The amount, and the reward of the tier in progress, or the chest on the last.
    void Refresh();
    /// Fills to what was bought and completes the full tiers, one after another; past the last, it only ends an
    /// expired page.
    void Animate();
    /// Something was bought that the bar has not shown, or a tier is full.
    bool HasAnimation() const;
    /// While it fills or a tier is being paid.
    bool isAnimating() const { return m_isAnimating; }
    /// All ten tiers are done.
    void Completed();
    /// The next tier's reward slides in.
    void PlayRewardSwap();

private:
    Coroutine Run();

    TierCompletion m_progressBarFull;
    Ref<Graphic> m_progressFill;
    Ref<Text> m_itemsAmountText;
    Ref<RewardElement> m_rewardElement;
    Ref<Object> m_chestIcon;
    /// Shown in the reward's slot once every tier is paid.
    Ref<Object> m_completeIcon;
    bool m_isAnimating = false;
    bool m_isPaying = false;
};

} // namespace rummage
