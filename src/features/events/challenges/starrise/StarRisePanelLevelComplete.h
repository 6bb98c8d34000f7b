// Star rise's row of the level-complete panel, in place of its stars: the level's stars and multiplier, and a bar
// that fills with the stars just added goal by goal, before the badge moves on to the multiplier of the next win.
#pragma once

#include "gameflow/complete/LevelCompleteHooks.h"

namespace rummage {

class Animator;
class Graphic;
class StarRiseManager;
struct StarRiseMilestone;

class StarRisePanelLevelComplete : public LevelCompleteStarsRow {
public:
    static constexpr float GOAL_1_MAX_FILL = 0.61f;
    static constexpr float LAST_GOAL_MAX_FILL = 0.994f;
    /// Seconds that the bar takes to fill.
    static constexpr float BAR_FILLS_DURATION = 0.5f;
    /// The goal markers ahead on the bar.
    static constexpr int GOALS = 3;

    void Show(const Level& level, const std::string& timerText) override;
    void StartAnimation() override;
    /// The fill of the bar, 0 to 1.
    float fill() const;

private:
    void Update() override;
    float MaxFill(float stars) const;
    void InitProgressFill();
    void UpdateProgressBarGoals();
    Coroutine Fill();
    Coroutine FillTo(float end);
    Coroutine PlayStarRiseTransitionAnimation();
    void ShowMultiplier(int multiplier);

    int m_totalStarsAdded = 0;
    float m_formerValue = 0;
    int m_formerMilestoneEnd = 0;
    bool m_isFillShown = false;
    Ref<Routine> m_routine;
};

} // namespace rummage
