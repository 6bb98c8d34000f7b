// The milestones of a start, in the order in which the splash screen raises them.
// They stand here so that the modules below that screen can subscribe.
#pragma once

#include "engine/core/Event.h"

namespace rummage::SplashEvents {

/// The real seconds from launch to the splash screen.
inline Event<float> OnLoadingTimeCalculated;
/// Only on the run in which the player accepts the terms, once that is saved.
inline Event<> OnTermsAccepted;
/// Just before the first screen opens.
inline Event<> OnLoadingEnded;

} // namespace rummage::SplashEvents
