// The coins that fly from the chat to the coin counter, one for each life given. Each effect raises two events: the
// first lights its glow, the second starts its flight. Every coin is paid once: when it lands, or at the latest when
// the chat stops showing or the game goes to the background.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace rummage {

class Animator;
class Object;

class ChatCoins : public Tracked {
public:
    /// `target` is where the coins land, read each frame; `onLanded` sparks the counter.
    ChatCoins(Object& parent, std::function<Vec3()> target, std::function<void()> onLanded);

    /// Starts a coin worth `coins` at a world position. The answer is how long the help's bar should take to fill,
    /// in seconds: 0 while another coin is already on its way.
    float Start(int coins, Vec3 from);
    /// Moves each coin by the frame's scaled seconds, and pays those that have landed.
    void Update(float seconds);
    /// Pays every coin that has yet to land.
    void PayAll();
    size_t count() const { return m_flights.size(); }

private:
    struct Flight {
        Ref<Object> holder;
        Ref<Animator> animator;
        Ref<Object> glow;
        int coins = 0;
        float showingTime = 0;
        float flyTimer = 0;
        bool isFlying = false;
        int events = 0;
        Vec3 from{0};
    };

    void OnAnimatorEvent(Animator& animator);
    float TotalDuration(const Flight& flight) const;
    void Pay(const Flight& flight);
    void Destroy(size_t index);

    Ref<Object> m_parent;
    std::function<Vec3()> m_target;
    std::function<void()> m_onLanded;
    std::vector<Flight> m_flights;
};

} // namespace rummage
