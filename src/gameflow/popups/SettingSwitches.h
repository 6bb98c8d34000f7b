// The switches for music, sound, haptics, hints and notifications, for any window that holds the pieces
// SettingSwitches and SettingToast.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace rummage::SettingSwitches {

/// Shows each as the profile has it.
void Refresh(const Component& window);
/// Flips, saves, reports and confirms the switch of that name; false for any other button.
bool HandleClick(const Component& window, std::string_view button);
void ShowInfoToast(const Component& window, const std::string& text);

} // namespace rummage::SettingSwitches
