// The booster that holds the level's timer for a while. It only keeps the period; the level asks isActive.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/values/Json.h"

namespace rummage {

class FreezeTime : public Component {
public:
    static inline Event<> OnUsed;
    /// It has run out. Not raised by Reset.
    static inline Event<> OnDone;

    /// Seconds.
    static float totalTime();

    void Reset();
    /// False during a freeze, which a second one neither extends nor follows.
    bool Use();

    bool isActive() const { return m_state == State::ACTIVE; }
    float timeRemaining() const { return m_timeRemaining; }

    Json Serialize() const;
    void Deserialize(const Json& json);

private:
    enum class State { IDLE, ACTIVE };

    void Update() override;

    State m_state = State::IDLE;
    float m_timeRemaining = 0;
};

} // namespace rummage
