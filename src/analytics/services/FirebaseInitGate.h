// Runs the mobile analytics service's dependency check once a run, and tells its outcome to any number of callers.
#pragma once

#include "engine/core/Callback.h"

namespace rummage::FirebaseInitGate {

/// Calls one of the two when the check ends, or at once if it has. `onFailed` is given the dependency status.
void EnsureReady(Callback<> onReady, Callback<int> onFailed = {});

} // namespace rummage::FirebaseInitGate
