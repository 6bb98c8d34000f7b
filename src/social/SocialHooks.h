// What the social labels ask of the features above them.
#pragma once

#include "base/SlotList.h"

#include <string>
#include <string_view>

namespace rummage::SocialHooks {

/// Whether the local player owns the premium season pass, which shows their name golden. Empty, it never does.
inline SlotList<bool()> premiumPass{"SocialHooks::premiumPass", {"seasonPass"}};

/// The picture of an achievement badge, by its counter's key and the tiers completed; empty for none. Empty, no badge
/// shows on the public profiles.
inline Slot<std::string(std::string_view key, int tiers)> badgePicture{"SocialHooks::badgePicture"};

} // namespace rummage::SocialHooks
