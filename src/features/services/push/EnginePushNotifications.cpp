/*
 * Passes the link of an opened push message to the deep links and keeps the gift it may hold. Open
 * stores the gift, HandlePopup lets it be shown once, and clearRewards drops it after the claim.
 */
#include "features/services/push/EnginePushNotifications.h"

#include "backend/DeepLinkManager.h"
#include "engine/values/Json.h"
#include "platform/PushReceivers.h"

namespace rummage {

void EnginePushNotifications::Init()
{
    EnginePushReceiver& receiver = EnginePushReceiver::current();
    receiver.Register();
    receiver.OnOpened.Subscribe(this, &EnginePushNotifications::Open);
    if (const auto& launch = Notifications::launch(); launch && launch->kind == Notification::Kind::PUSH)
        Open(*launch);
    m_initialized = true;
}

std::string EnginePushNotifications::registerationId() const
{
    return EnginePushReceiver::current().registrationId();
}

bool EnginePushNotifications::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Only the flag changes: the rewards stay for the overlay and the claim.
    m_popupShown = true;
    return true;
}

void EnginePushNotifications::GiveRewards()
{
    m_rewards = {Reward(Reward::Type::COIN, 10)};
    m_popupShown = false;
}

void EnginePushNotifications::Open(const Notification& message)
{
    DeepLinkManager::instance().ReceiveUrl(message.link());
    std::vector<Reward> gift;
    for (const Json& reward : message.data["rewards"].items()) {
        // The sender's amounts, which no multiplier of this device scales.
        if (Reward parsed(reward, true); parsed.type != Reward::Type::NONE)
            gift.push_back(parsed);
    }
    // A message without a usable reward leaves an earlier, unclaimed gift as it was.
    if (gift.empty())
        return;
    // A new gift replaces the earlier one and may be shown again.
    m_rewards = std::move(gift);
    m_promoId = message.data["promoId"].asString();
    m_popupShown = false;
}

} // namespace rummage
