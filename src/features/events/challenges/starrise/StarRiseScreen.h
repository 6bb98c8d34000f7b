// The star-rise screen: the ladder of milestones as a tall bar, top first, with the climber that rises from the stars
// that the player last saw to those of now. Each milestone it passes lights up and offers its present.
#pragma once

#include "features/events/common/EventScreen.h"

namespace rummage {

class Animator;
class ScrollView;
class StarRiseProgressBarWithReward;

class StarRiseScreen : public EventScreen {
private:
    void OnInit() override;
    void RefreshVisual() override;
    void OnArrived() override;
    void OnEventButtonClicked(const std::string& name) override;
    bool& showedTutorial() override;
    bool hasEnded() const override;

    void BuildBars();
    Coroutine Climb();
    /// Puts the climber on the bar that holds `stars`, and the view on it.
    void PlaceTracker(float stars);
    void ShowComplete(bool complete);
    /// Keeps the sky behind the ladder in step with it.
    void MoveBackground();
    /// The bubble that says what the event is.
    void ShowTooltip();
    void HideOtherTooltips(const StarRiseProgressBarWithReward& bar);

    /// Top first.
    std::vector<Ref<StarRiseProgressBarWithReward>> m_bars;
    Ref<Object> m_tracker;
    Ref<Animator> m_trackerAnimator;
    Ref<ScrollView> m_scrollView;
};

} // namespace rummage
