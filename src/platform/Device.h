// What the game knows of the device it runs on. The desktop stand-in describes an Android phone,
// since sign-in and several other services exist only on phones.
#pragma once

#include "engine/Settings.h"

#include <string>

namespace rummage {

struct Device {
    enum class Platform { ANDROID, IOS, TVOS };

    /// This run's device. Tests and the driver change its fields.
    static Device& current();

    /// 32 hexadecimal digits that stay the same from run to run in one data folder.
    static std::string uniqueIdentifier();

    Platform platform = Platform::ANDROID;
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string model = "Desktop stand-in";
    std::string operatingSystemFamily = "Android";
    /// The system's memory in megabytes.
    int systemMemoryMB = 4096;
    /// The name of the system's language, in English.
    std::string systemLanguage = "English";
    std::string localeCountry = "US"; ///< Empty when the locale names none.
    bool isInternetReachable = true;
    /// The device brings a keyboard of its own on the screen; the desktop has none.
    bool hasOnScreenKeyboard = false;
    /// The version of the game that runs, as the store installed it.
    std::string appVersion = Settings::APP_VERSION;
};

} // namespace rummage
