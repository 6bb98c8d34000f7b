// The one rule that decides, before every rewarded video, whether the player must first be asked for consent.
// AdvertisingManager::OfferVideo runs it.
#pragma once

#include "engine/core/Callback.h"

namespace rummage {

/// Tells `done` whether the video may play: at once, or when the popup that asks has gone, answered or not.
void PassVideoConsentGate(bool exemptsBrazil, const Callback<bool>& done);

} // namespace rummage
