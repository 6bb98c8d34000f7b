// The balloons and present of one milestone of the star-rise screen: a tap on the present shows what it holds, and
// once it is claimed the balloons carry it off.
#pragma once

#include "engine/scene/Component.h"
#include "features/events/challenges/starrise/StarRiseMilestone.h"

#include <functional>

namespace rummage {

class Animator;

class StarRiseRewardTracker : public Component {
public:
    /// The four colour pairs of the balloons, chosen by their number.
    static constexpr int BALLOON_COLOR_SETS = 4;

    /// `onPresentClicked` runs as its tooltip opens.
    void Init(int balloonCount, const StarRiseMilestone& milestone, std::function<void()> onPresentClicked);
    void ShowTooltip();
    void HideTooltip();
    /// The balloons fly off with the present, and the rewards, granted already, float up from it.
    void PlayOpenRewardAnimation(const std::vector<Reward>& rewards);
    bool IsAnimating() const;

private:
    void ShowBalloons(int count);

    StarRiseMilestone m_milestone;
    std::function<void()> m_onPresentClicked;
    bool m_isOpened = false;
    bool m_tooltipFilled = false;
    Ref<Animator> m_animator;
};

} // namespace rummage
