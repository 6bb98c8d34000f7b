// A claimed life on its way from its row in the lives bank to a lives counter: an eased straight flight of a third of
// a second, after which the counter bumps and the heart is gone.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace rummage {

class LivesCounter;

class LivesBankFlyingIcon : public Component {
public:
    /// Seconds of unscaled time from the row to the counter.
    static constexpr float FLY_DURATION = 0.33f;

    /// Once for each icon as it lands, just before its object goes.
    static inline Event<LivesBankFlyingIcon&> OnEnded;

    /// Starts the flight to `livesCounterReference`, carrying the claimed voucher's index.
    void FlyTo(LivesCounter& livesCounterReference, int index);
    /// The voucher index that it carries; -1 before FlyTo.
    int index() const { return m_index; }

private:
    void Update() override;

    float m_timer = 0;
    Vec3 m_flyStartPosition{0};
    Vec3 m_flyEndPosition{0};
    Vec2 m_flyStartPivot{0};
    Vec2 m_flyEndPivot{0};
    Ref<LivesCounter> m_livesCounterReference;
    int m_index = -1;
};

} // namespace rummage
