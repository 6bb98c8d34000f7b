// The super booster on the home screen: its introduction, the celebration of a streak, and its mark on the counter.
#pragma once

namespace rummage {

/// Fills its slots of HomeHooks.
void InstallSuperBoosterPrompts();

} // namespace rummage
