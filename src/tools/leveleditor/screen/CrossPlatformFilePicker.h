// The desktop's dialogs for choosing a file to open or a name to save under. This platform has none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rummage::CrossPlatformFilePicker {

/// The chosen path; none, with an error logged, where there is no dialog.
std::optional<std::string> OpenFilePanel(std::string_view filter, std::string_view title);
std::optional<std::string> SaveFilePanel(std::string_view defaultName, std::string_view title);

} // namespace rummage::CrossPlatformFilePicker
