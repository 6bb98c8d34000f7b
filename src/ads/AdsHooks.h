// What the ads need of the modules above them.
#pragma once

#include "base/SlotList.h"

namespace rummage::AdsHooks {

/// Whether a notification that the player opened the game with waits to be handled: that return shows no
/// interstitial.
inline Slot<bool()> notificationWaits{"AdsHooks::notificationWaits"};

} // namespace rummage::AdsHooks
