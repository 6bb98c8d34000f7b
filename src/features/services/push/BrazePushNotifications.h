// The push messages of the customer engagement service, which it sends only once that service is on for the player.
// One that the player opens follows its link.
#pragma once

#include "base/managers/ManagerBase.h"

namespace rummage {

struct Notification;

class BrazePushNotifications : public ManagerBase, public Singleton<BrazePushNotifications> {
public:
    /// Listens as soon as the service is on, now or later in the run.
    void Init() override;

    /// Starts hearing the messages that arrive, are opened and are swept away. Once is enough.
    void Listen();
    /// Whether the service is on for the player this run.
    bool isListening() const { return m_isListening; }

private:
    void Open(const Notification& message);

    bool m_isListening = false;
};

} // namespace rummage
