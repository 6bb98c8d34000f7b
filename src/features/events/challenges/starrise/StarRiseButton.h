// Star rise's home button: the time left, the ring of the current milestone, the multiplier and a marker of rewards
// to open. After a won level the stars fly in and the ring fills within the milestone that the level began in.
#pragma once

#include "home/buttons/HomePanelButtonBase.h"

namespace rummage {

class Graphic;
class StarRiseManager;
class UIParticles;

class StarRiseButton : public HomePanelButtonBase {
public:
    StarRiseButton();

    static constexpr float SPARK_MOVE_DURATION = 0.283f;

    bool isFeatureActive() const override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool animating() const override { return static_cast<bool>(m_animation); }
    bool isVisibleForAnimation() const override;

    void Init() override;
    void Update() override;
    void Refresh() override;
    void Animate() override;
    void ResetButton() override;
    void OnClicked() override;
    /// The panel leaves for the screen.
    void DisableFullStateBtn();

private:
    /// The fraction of its milestone that `stars` stands for.
    float FractionOf(int stars) const;
    void setProgress(float fraction);
    void ShowMultiplier();
    void ShowClaimMarker(bool afterFill);
    int collected() const;
    Coroutine Collect(int stars);

    StarRiseManager& m_starRise;
    Ref<Routine> m_animation;
    Ref<Graphic> m_fill;
    Ref<UIParticles> m_spark;
    Ref<Object> m_progressBarFullAnimation;
    Ref<Object> m_progressContainer;
    Ref<Object> m_claimMarker;
    Ref<Object> m_multipliers;
    /// The top milestone that the button has shown complete; none until it first looks.
    std::optional<int> m_lastCompletedMilestone;
};

} // namespace rummage
