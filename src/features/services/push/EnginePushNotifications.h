// The push messages of the engine's messaging. One that the player opens follows its link, and may hold a gift, which
// the home screen shows once: {"rewards": [{"type": "coin", "amount": 100}], "promoId": "…"} among its data.
#pragma once

#include "base/managers/ManagerBase.h"
#include "profile/records/Reward.h"

#include <string>
#include <vector>

namespace rummage {

struct Notification;

class EnginePushNotifications : public ManagerBase, public Singleton<EnginePushNotifications> {
public:
    void Init() override;

    /// The gift of the last message opened that held one, until it has been claimed.
    const std::vector<Reward>& rewards() const { return m_rewards; }
    /// Which campaign sent that gift; empty for none.
    const std::string& promoId() const { return m_promoId; }
    /// The id by which the messaging reaches this device; empty until it has one.
    std::string registerationId() const;

    /// A gift waits to be shown.
    bool IsGoingToShowPopup() const { return !m_rewards.empty() && !m_popupShown; }
    /// As IsGoingToShowPopup, and true once for a gift.
    bool HandlePopup();
    /// The gift has been claimed.
    void clearRewards() { m_rewards.clear(); }
    /// For the debug page: a gift of 10 coins, shown by the home screen's next pass.
    void GiveRewards();

private:
    void Open(const Notification& message);

    std::vector<Reward> m_rewards;
    std::string m_promoId;
    bool m_popupShown = false;
};

} // namespace rummage
