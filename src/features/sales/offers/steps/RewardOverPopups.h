// A sale's reward, played in the home panel's overlay but over the sale's own popup, from which it is claimed.
#pragma once

#include "economy/overlays/RewardOverlay.h"

#include <vector>

namespace rummage {

class MainScreen;

/// Plays `rewards` in the panel's generic overlay and lifts it over the popups.
void PlayRewardOverPopups(MainScreen& screen, std::vector<Reward> rewards, RewardOverlay::Options options);

} // namespace rummage
