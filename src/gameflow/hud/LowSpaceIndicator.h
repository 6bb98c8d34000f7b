// The banner that slides up from behind the tray while few of its slots are free.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Collector;
class RectTransform;

class LowSpaceIndicator : public Component {
public:
    void Init(Collector& collector);

private:
    enum class State { HIDDEN, APPEARING, SHOWING, DISAPPEARING };

    void Update() override;
    void OnLevelStarted();
    void SetState(State state);
    /// 0 is out of sight, below its place.
    void Place(float shown);

    State m_state = State::HIDDEN;
    float m_timer = 0;
    Ref<Collector> m_collector;
    Ref<RectTransform> m_visual;
    bool m_isSwitchedOn = false;
    /// The most free slots at which it shows.
    int m_threshold = 1;
};

} // namespace rummage
