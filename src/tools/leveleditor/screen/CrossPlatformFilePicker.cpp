/*
 * Answers both requests for a file dialog in the same way: it logs an error and returns no path,
 * ignoring its arguments.
 */
#include "tools/leveleditor/screen/CrossPlatformFilePicker.h"

#include "engine/core/Log.h"

namespace rummage::CrossPlatformFilePicker {

std::optional<std::string> OpenFilePanel(std::string_view, std::string_view)
{
    Log::Error("File picker is not supported on this platform.");
    return std::nullopt;
}

std::optional<std::string> SaveFilePanel(std::string_view, std::string_view)
{
    Log::Error("Save file dialog is not supported on this platform.");
    return std::nullopt;
}

} // namespace rummage::CrossPlatformFilePicker
