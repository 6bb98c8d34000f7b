/*
 * Derives a name and a version number from the platform and the text in which the device describes
 * its system.
 */
#include "backend/OperatingSystem.h"

#include "engine/values/Strings.h"
#include "platform/Device.h"

namespace rummage::OperatingSystem {

namespace {

/// The first word found in the description gives the name.
constexpr std::pair<std::string_view, const char*> NAMES[]
    = {{"WINDOWS", "WINDOWS"}, {"OSX", "OSX"}, {"MAC", "OSX"}, {"IOS", "IOS"}, {"IPHONE", "IOS"}, {"IPAD", "IOS"},
        {"LINUX", "LINUX"}, {"ANDROID", "ANDROID"}, {"BLACKBERRY", "BLACKBERRY"}};

} // namespace

std::string Name(const Device& device)
{
    if (device.platform == Device::Platform::TVOS)
        return "TVOS";
    const std::string description = ToUpper(device.operatingSystem);
    for (const auto& [word, name] : NAMES) {
        // "Mac OS X 10.15" holds no "OSX" but does hold "MAC", so it still becomes OSX.
        if (Contains(description, word))
            return word == "ANDROID" && Contains(ToUpper(device.model), "AMAZON") ? "FIREOS" : name;
    }
    return "UNKNOWN";
}

std::string Version(const Device& device)
{
    constexpr const char* CHARACTERS = "0123456789|.";
    const std::string& text = device.operatingSystem;
    const size_t start = text.find_first_of(CHARACTERS);
    // "iOS 17.2 beta" gives "17.2". When the number ends the text, the second search returns npos,
    // and the huge length makes substr take the rest.
    return start == text.npos ? "" : text.substr(start, text.find_first_not_of(CHARACTERS, start) - start);
}

} // namespace rummage::OperatingSystem
