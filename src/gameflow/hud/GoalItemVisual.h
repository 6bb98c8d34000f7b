// One card of the goals row: an item's portrait and how many of it are still to be collected.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "level/data/LevelTypes.h"

namespace rummage {

class Animator;
class CanvasGroup;
class RectTransform;
class Text;
struct GoalItem;

class GoalItemVisual : public Component {
public:
    enum class State { IDLE, FEEDBACK, COMPLETE, HIDDEN };

    /// Hidden at first. `onCompleted` is called when the goal is met and the card has gone.
    void Load(const GoalItem& goal, LevelBadge badge, Callback<GoalItemVisual&> onCompleted);
    /// Face down, to be dealt.
    void ShowBack();
    void Enter() { SetState(State::IDLE); }
    /// At rest: on show while its goal is open, and else hidden.
    void Show() { SetState(m_remaining > 0 ? State::IDLE : State::HIDDEN); }
    /// Glides to that distance from its own slot.
    void SlideTo(float x) { m_targetX = x; }

private:
    void OnCreate() override;
    void Update() override;
    void SetState(State state);
    void RefreshCounter();
    void OnGoalItemChanged(const GoalItem& goal);

    State m_state = State::HIDDEN;
    float m_timer = 0;
    /// Only compared, never followed: the next attempt's goals replace it before the card is loaded again.
    const GoalItem* m_goal = nullptr;
    int m_remaining = 0;
    float m_targetX = 0;
    float m_snappingVelocity = 0;
    Callback<GoalItemVisual&> m_completedCallback;

    Ref<Animator> m_animator;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectTransform> m_rectTransform;
    Ref<Text> m_counterText;
    Ref<Object> m_checkmark;
};

} // namespace rummage
