/*
 * Folds a section by scaling its content's height while an arrow turns. A header click starts a
 * move only from a resting state; Update then poses both parts from the unscaled time that has
 * passed and hands over to the other resting state at the end. SetState restarts the timer and
 * sets the pose in which a state begins, so state changes go through it.
 */
#include "tools/leveleditor/screen/LevelEditorExpander.h"

#include "base/Easing.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"

namespace rummage {
namespace {

constexpr float FOLDED = 0.001f;

} // namespace

void LevelEditorExpander::ReadProperties(Properties& properties)
{
    properties.Read("startExpanded", m_startExpanded);
}

void LevelEditorExpander::OnStart()
{
    m_expandingTransform = Bind("Content");
    m_arrow = Bind("Arrow");
    SetState(m_startExpanded ? State::EXPANDED : State::CONTRACTED);
    if (const Ref<Button> button = Find<Button>("Header"))
        button->OnClick.Subscribe(this, &LevelEditorExpander::OnButtonClicked);
}

void LevelEditorExpander::OnButtonClicked()
{
    if (m_state == State::CONTRACTED)
        SetState(State::EXPANDING);
    else if (m_state == State::EXPANDED)
        SetState(State::CONTRACTING);
}

void LevelEditorExpander::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    // The content stays active while it shrinks and is hidden only once CONTRACTED is reached.
    m_expandingTransform->setActive(state != State::CONTRACTED);
    switch (state) {
    case State::CONTRACTED: Pose(1, 180); break;
    case State::EXPANDING: Pose(FOLDED, 180); break;
    case State::EXPANDED:
    case State::CONTRACTING: Pose(1, 0); break;
    }
}

void LevelEditorExpander::Pose(float scale, float arrowDegrees)
{
    m_expandingTransform->setLocalScale({1, scale, 1});
    m_arrow->setLocalRotation(FromEuler({0, 0, arrowDegrees}));
}

void LevelEditorExpander::Update()
{
    if (m_state != State::EXPANDING && m_state != State::CONTRACTING)
        return;
    m_timer += Time::unscaledDeltaTime();
    const bool expanding = m_state == State::EXPANDING;
    const float duration = expanding ? EXPANDING_DURATION : CONTRACTING_DURATION;
    const float t = Easing::Apply(0, 1, m_timer, duration, Easing::OUT_QUADRATIC);
    // The arrow turns on from 180 to 360, which looks the same as the 0 that EXPANDED sets, and
    // contracting runs the same half turn back.
    if (expanding)
        Pose(LerpUnclamped(FOLDED, 1.f, t), LerpUnclamped(180.f, 360.f, t));
    else
        Pose(LerpUnclamped(1.f, FOLDED, t), LerpUnclamped(360.f, 180.f, t));
    if (m_timer >= duration)
        SetState(expanding ? State::EXPANDED : State::CONTRACTED);
}

} // namespace rummage
