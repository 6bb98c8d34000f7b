// The home button of a pass: the time left, a ring for the tier under way with a spark on its end, and a marker while
// rewards wait. After a level that counted, what it won flies in and the ring fills step by step, tier by tier.
#pragma once

#include "features/events/common/EventButton.h"

#include <string_view>
#include <utility>
#include <vector>

namespace rummage {

class Graphic;
class UIParticles;

class PassButton : public EventButton {
public:
    static constexpr float SPARK_MOVE_DURATION = 0.283f;

    bool animating() const override { return static_cast<bool>(m_animation); }
    std::optional<TimeSpan> timeLeft() const override;

    void Init() override;
    void Refresh() override;
    void Animate() override;
    void ResetButton() override;

protected:
    /// The ring's segments, from and to, that the count just won fills; empty for none.
    virtual std::vector<std::pair<float, float>> collectSteps(int collected) const = 0;
    /// The ring of the tier under way.
    virtual float progress() const = 0;
    /// The count that the level just played won, by its show parameter.
    virtual std::string_view collectedKey() const = 0;
    /// Running and unlocked, and its ring to be shown.
    virtual bool isCounting() const = 0;
    virtual bool hasRewardsPending() const = 0;
    virtual TimeSpan remaining() const = 0;

private:
    void setProgress(float fraction);
    void ShowClaimMarker();
    Coroutine Collect(int collected, std::vector<std::pair<float, float>> steps);

    Ref<Routine> m_animation;
    Ref<Graphic> m_fill;
    Ref<UIParticles> m_spark;
    Ref<Object> m_progressBarFullAnimation;
    Ref<Object> m_claimMarker;
};

/// The home button of a pass's last chance, which opens its offer and counts it down.
class PassLastChanceButton : public EventButton {
public:
    void OnClicked() override;

protected:
    /// The popup of the last chance's offer.
    virtual std::string_view offerPopup() const = 0;
};

} // namespace rummage
