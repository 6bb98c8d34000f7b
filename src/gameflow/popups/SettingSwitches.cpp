/*
 * Drives the setting switches from one table, each row naming its widgets, its texts and how to
 * read and flip its value. HandleClick finds the row for a button, Toggle changes and saves the
 * profile, and Refresh redraws the icons from it. No state is kept here, so several windows can
 * share these functions.
 */
#include "gameflow/popups/SettingSwitches.h"

#include "analytics/AnalyticsManager.h"
#include "app/audio/HapticsManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

#include <algorithm>

namespace rummage::SettingSwitches {
namespace {

/// A switch, whose parts are "<part>Button", "<part>IconOn" and "<part>IconOff".
struct Setting {
    // For the part "Music", the suffix "IconOn" gives "MusicIconOn"; the window's children must
    // follow this naming.
    std::string Part(const char* suffix) const { return std::string(part) + suffix; }

    const char* part;
    /// Its name in analytics.
    const char* option;
    const char* onText;
    const char* offText;
    // Plain function pointers, so the lambdas assigned to them must not capture anything.
    bool (*isOn)(const ProfileSettings&);
    void (*toggle)(ProfileSettings&);
};

// The flag is a template argument rather than a parameter, so the lambdas can use it without a
// capture and still convert to function pointers.
template <bool GeneralSettings::*FLAG>
constexpr Setting FlagSetting(const char* part, const char* option, const char* onText, const char* offText)
{
    return {part, option, onText, offText, [](const ProfileSettings& settings) { return settings.general.*FLAG; },
        [](ProfileSettings& settings) { settings.general.*FLAG = !(settings.general.*FLAG); }};
}

// Volumes flip as 1 minus the current one: 1 becomes 0 and 0 becomes 1. They go through the
// managers, and Toggle reads the settings straight afterwards, so setVolume must have updated them
// by then.
constexpr Setting SETTINGS[]{
    {"Music", "music", "settingsPopupInfoMusicOn", "settingsPopupInfoMusicOff",
        [](const ProfileSettings& settings) { return settings.audio.musicVolume > 0; },
        [](ProfileSettings& settings) { MusicManager::instance().setVolume(1 - settings.audio.musicVolume); }},
    {"Sound", "sfx", "settingsPopupInfoSoundOn", "settingsPopupInfoSoundOff",
        [](const ProfileSettings& settings) { return settings.audio.effectsVolume > 0; },
        [](ProfileSettings& settings) {
            SoundEffectManager::instance().setVolume(1 - settings.audio.effectsVolume);
            // Follows the volume change, so the click is subject to the new volume.
            SoundEffectManager::Play("buttonClick");
        }},
    FlagSetting<&GeneralSettings::notifications>(
        "Notifications", "notifications", "settingsPopupInfoNotifOn", "settingsPopupInfoNotifOff"),
    FlagSetting<&GeneralSettings::haptics>(
        "Haptics", "haptics", "settingsPopupInfoVibrateOn", "settingsPopupInfoVibrateOff"),
    FlagSetting<&GeneralSettings::hints>("Hints", "hints", "settingsPopupInfoHintOn", "settingsPopupInfoHintOff"),
};

/// Answers the words that confirm it.
std::string Toggle(const Setting& setting)
{
    ProfileSettings& settings = Profile::instance().settings();
    setting.toggle(settings);
    // Read after the flip, so analytics and the toast both tell the new state.
    const bool isOn = setting.isOn(settings);
    AnalyticsManager::ReportEvent(
        "options", Json::Object({{"option", setting.option}, {"action", isOn ? "on" : "off"}}));
    Profile::Save();
    return StringManager::GetString(isOn ? setting.onText : setting.offText);
}

} // namespace

void Refresh(const Component& window)
{
    for (const Setting& setting : SETTINGS) {
        const bool isOn = setting.isOn(Profile::instance().settings());
        window.Bind(setting.Part("IconOn"))->setActive(isOn);
        window.Bind(setting.Part("IconOff"))->setActive(!isOn);
    }
    // Refresh hides the whole button, not just its icons, on a device without haptics.
    window.Bind("HapticsButton")->setActive(HapticsManager::SupportHaptics());
}

bool HandleClick(const Component& window, std::string_view button)
{
    // Compares the pressed name with "MusicButton", "SoundButton" and so on, built from each row
    // in turn.
    const auto setting = std::ranges::find(SETTINGS, button, [](const Setting& each) { return each.Part("Button"); });
    // An unknown name changes nothing, which lets the window treat the button as its own.
    if (setting == std::end(SETTINGS))
        return false;
    // Toggle runs first, as the argument, so the Refresh below already sees the changed profile.
    ShowInfoToast(window, Toggle(*setting));
    Refresh(window);
    return true;
}

void ShowInfoToast(const Component& window, const std::string& text)
{
    // The same object carries the text and the animator; the words are set before it plays.
    window.Bind<Text>("TogglesInfoText")->setText(text);
    window.Bind<Animator>("TogglesInfoText")->Play("Show");
}

} // namespace rummage::SettingSwitches
