// Folds a section of the editor's form away and out again under its header button, with its arrow turning.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class LevelEditorExpander : public Component {
public:
    enum class State { CONTRACTED, EXPANDING, EXPANDED, CONTRACTING };

    /// Seconds.
    static constexpr float EXPANDING_DURATION = 0.15f;
    static constexpr float CONTRACTING_DURATION = 0.15f;

    void SetState(State state);
    /// Ignored while it moves.
    void OnButtonClicked();
    State state() const { return m_state; }

private:
    void ReadProperties(Properties& properties) override;
    void OnStart() override;
    void Update() override;
    void Pose(float scale, float arrowDegrees);

    Ref<Object> m_expandingTransform;
    Ref<Object> m_arrow;
    bool m_startExpanded = true;
    State m_state = State::EXPANDED;
    float m_timer = 0;
};

} // namespace rummage
