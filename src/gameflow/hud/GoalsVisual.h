// The row of goal cards. It deals them when a level starts and closes the gap that a finished one leaves.
// It follows the level's events by itself, on scaled time.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Animator;
class GoalItemVisual;
class Level;

class GoalsVisual : public Component {
private:
    struct Card {
        Ref<GoalItemVisual> visual;
        /// The slot that it was dealt to.
        size_t slot;
    };

    void OnCreate() override;
    void OnLevelResumed(const Level& level);
    void LoadGoalsVisual(const Level& level, bool playsEntry);
    Coroutine Enter(float clipLength);
    void Finish();
    void OnGoalCompleted(GoalItemVisual& completed);

    Ref<Animator> m_deck;
    std::vector<Ref<Object>> m_slots;
    /// The cards still in the row, from the left.
    std::vector<Card> m_items;
    /// Dealt, and the level not yet cleared.
    bool m_isIdle = false;
};

} // namespace rummage
