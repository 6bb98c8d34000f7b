/*
 * Connects the engagement service's push messages to the deep links. Init calls Listen at once if
 * the service is active, or else leaves it to the activation event; Listen then registers the
 * receiver, and an opened message has its link passed on by Open.
 */
#include "features/services/push/BrazePushNotifications.h"

#include "analytics/services/BrazeServicesInitializer.h"
#include "backend/DeepLinkManager.h"
#include "engine/core/Log.h"
#include "platform/PushReceivers.h"

namespace rummage {

void BrazePushNotifications::Init()
{
    if (BrazeServicesInitializer::active())
        Listen();
    else
        BrazeServicesInitializer::OnActivated.Subscribe(this, &BrazePushNotifications::Listen);
    m_initialized = true;
}

void BrazePushNotifications::Listen()
{
    // A second call would subscribe the handlers again and handle the launch message twice.
    if (std::exchange(m_isListening, true))
        return;
    EngagementPushReceiver& receiver = EngagementPushReceiver::current();
    receiver.Register();
    receiver.OnOpened.Subscribe(this, &BrazePushNotifications::Open);
    receiver.OnReceived.Subscribe(this, [](const Notification& message) {
        Log::Info("[BrazePushNotifications] Received a message for {}", message.link());
    });
    receiver.OnDeleted.Subscribe(this, [](const Notification& message) {
        Log::Info("[BrazePushNotifications] A message for {} was swept away", message.link());
    });
    // The message that started the game is read from the launch data.
    if (const auto& launch = Notifications::launch(); launch && launch->kind == Notification::Kind::ENGAGEMENT_PUSH)
        Open(*launch);
}

void BrazePushNotifications::Open(const Notification& message)
{
    DeepLinkManager::instance().ReceiveUrl(message.link());
}

} // namespace rummage
