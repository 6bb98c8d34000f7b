// Fetches the mobile analytics service's id of this installation, which the attribution reports carry.
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace rummage::FirebaseAuthController {

/// The id has arrived.
inline Event<> OnSignedIn;

/// Asks for the id in the background.
void SignIn();
/// Empty until it arrives.
const std::string& userId();

} // namespace rummage::FirebaseAuthController
