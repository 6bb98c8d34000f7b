// The coins that fly from the blender to the progress bar's icon. Its clip's "OnTrigger" is the moment they arrive.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rummage {

class Animator;

class JuiceBarFlyingCoinsOverlay : public Component {
public:
    static constexpr std::string_view CLIP = "JuiceBarScreenCoinsFly";

    void Init();
    /// Flies so that its "EndPositionNode" lands on `target`, a world position.
    void Animate(Vec3 target, Callback<> onArrived);
    void ClearFinishCallback() { m_onArrived = {}; }
    /// Seconds of its flight.
    float animationDuration() const { return m_duration; }
    /// Seconds into the flight at which the coins arrive.
    float triggerTime() const { return m_triggerTime; }

private:
    void Update() override;
    void OnTrigger(const std::string& name);

    Ref<Animator> m_animator;
    float m_duration = 0;
    float m_triggerTime = 0;
    float m_timer = 0;
    bool m_isFlying = false;
    Vec3 m_startPosition{0};
    Vec3 m_offset{0};
    Vec3 m_endPosition{0};
    Callback<> m_onArrived;
};

} // namespace rummage
