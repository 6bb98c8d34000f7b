// What the social labels ask of the features above them.
#pragma once

#include "base/SlotList.h"

namespace rummage::SocialHooks {

/// Whether the local player owns the premium season pass, which shows their name golden. Empty, it never does.
inline SlotList<bool()> premiumPass{"SocialHooks::premiumPass", {"seasonPass"}};

} // namespace rummage::SocialHooks
