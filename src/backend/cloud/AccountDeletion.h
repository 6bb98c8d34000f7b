// Deletes the player's account on the server and, only when that has succeeded, the progress on this device.
#pragma once

#include "engine/core/Ref.h"

#include <functional>

namespace rummage::AccountDeletion {

/// Without a token it fails at once. After a success the profile is fresh and saved, and the game must quit.
void Delete(const Owner& owner, std::function<void(bool success)> callback);

} // namespace rummage::AccountDeletion
