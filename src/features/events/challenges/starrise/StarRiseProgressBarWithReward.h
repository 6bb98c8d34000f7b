// One milestone of the star-rise screen: its stretch of the climbing bar, its target, and its reward, which the
// player claims once the climb has reached the target.
#pragma once

#include "engine/scene/Component.h"
#include "features/events/challenges/starrise/StarRiseMilestone.h"

#include <functional>

namespace rummage {

class Graphic;
class StarRiseRewardTracker;
class Text;

class StarRiseProgressBarWithReward : public Component {
public:
    struct Setup {
        /// Its rung of the ladder, lowest 0.
        int index = 0;
        int balloonCount = 1;
        /// Whether the screen takes taps.
        std::function<bool()> acceptsInput;
        /// Its present has opened its tooltip.
        std::function<void(StarRiseProgressBarWithReward&)> onPresentClicked;
    };

    void Init(Setup setup, float shownStars);
    /// Moves the bar to `stars`, from `lastStars` of the previous frame. True when this call completed it.
    bool UpdateProgress(float stars, float lastStars);
    bool IsWithinMilestone(float stars) const { return m_milestone.Contains(stars); }
    float progressForStars(float stars) const { return m_milestone.GetCurrentProgress(stars); }
    /// Where the climber stands on it, moved along as it rises.
    Object& track() const;
    void HideTooltip();
    bool completed() const { return m_completed; }

private:
    void Show(float stars);
    void ShowClaim(bool canBeClaimed);
    void Claim();

    Setup m_setup;
    StarRiseMilestone m_milestone;
    bool m_completed = false;
    bool m_canBeClaimed = false;
    Ref<StarRiseRewardTracker> m_tracker;
    Ref<Graphic> m_fill;
    Ref<Text> m_progressText;
};

} // namespace rummage
