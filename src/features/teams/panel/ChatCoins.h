// The coins that fly from the chat to the coin counter, one for each life given and for each gift claimed. Each effect
// raises two events: the first lights its glow, the second starts its flight. A coin is in the wallet, and saved,
// before it sets off; the flight only shows it, and the counter leaves it out until it lands.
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
    ~ChatCoins();

    /// Pays `coins` into the wallet and saves, together with whatever the caller's SaveAsOne holds, then starts a
    /// coin worth them at a world position. The answer is how long the help's bar should take to fill, in seconds: 0
    /// while another coin is already on its way.
    float Start(int coins, Vec3 from);
    /// Moves each coin by the frame's scaled seconds, and lands those that have arrived.
    void Update(float seconds);
    /// Lands every coin that has yet to arrive.
    void LandAll();
    size_t count() const { return m_flights.size(); }
    /// Coins of every chat that are paid but still on their way, which the coin counter leaves out.
    static int coinsInFlight();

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
    void Land(const Flight& flight);
    void Destroy(size_t index);

    Ref<Object> m_parent;
    std::function<Vec3()> m_target;
    std::function<void()> m_onLanded;
    std::vector<Flight> m_flights;
};

} // namespace rummage
