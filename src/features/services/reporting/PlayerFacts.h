// What several of the reporters read from the profile.
#pragma once

#include <string>

namespace rummage::PlayerFacts {

/// Counted from 1. While a victory is announced it is still the level just won.
int levelNumber();
/// By the device's universal date.
bool isInstallDay();
/// 1 or 8 when the booster just used is that one on the day of install; else 0.
int boosterMilestone();
std::string friendlyId();
std::string sourceSegment();
std::string skillSegment();
/// "true" or "false".
std::string isVIP();

} // namespace rummage::PlayerFacts
