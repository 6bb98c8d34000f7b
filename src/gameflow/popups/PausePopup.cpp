#include "gameflow/popups/PausePopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/audio/HapticsManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

#include <algorithm>

namespace rummage {
namespace {

/// A switch, whose parts are "<part>Button", "<part>IconOn" and "<part>IconOff".
struct Setting {
    std::string Part(const char* suffix) const { return std::string(part) + suffix; }

    const char* part;
    /// Its name in analytics.
    const char* option;
    const char* onText;
    const char* offText;
    bool (*isOn)(const ProfileSettings&);
    void (*toggle)(ProfileSettings&);
};

template <bool GeneralSettings::*FLAG>
constexpr Setting FlagSetting(const char* part, const char* option, const char* onText, const char* offText)
{
    return {part, option, onText, offText, [](const ProfileSettings& settings) { return settings.general.*FLAG; },
        [](ProfileSettings& settings) { settings.general.*FLAG = !(settings.general.*FLAG); }};
}

constexpr Setting SETTINGS[]{
    {"Music", "music", "settingsPopupInfoMusicOn", "settingsPopupInfoMusicOff",
        [](const ProfileSettings& settings) { return settings.audio.musicVolume > 0; },
        [](ProfileSettings& settings) { MusicManager::instance().setVolume(1 - settings.audio.musicVolume); }},
    {"Sound", "sfx", "settingsPopupInfoSoundOn", "settingsPopupInfoSoundOff",
        [](const ProfileSettings& settings) { return settings.audio.effectsVolume > 0; },
        [](ProfileSettings& settings) {
            SoundEffectManager::instance().setVolume(1 - settings.audio.effectsVolume);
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
    const bool isOn = setting.isOn(settings);
    AnalyticsManager::ReportEvent(
        "options", Json::Object({{"option", setting.option}, {"action", isOn ? "on" : "off"}}));
    Profile::Save();
    return StringManager::GetString(isOn ? setting.onText : setting.offText);
}

} // namespace

void PausePopup::OnInit()
{
    m_frame = Bind("Frame");
}

void PausePopup::OnShow(const Params& params)
{
    m_frame->setActive(true);
    if (params.empty())
        return;
    m_params = params;
    Refresh();
}

void PausePopup::Refresh()
{
    for (const Setting& setting : SETTINGS) {
        const bool isOn = setting.isOn(Profile::instance().settings());
        Bind(setting.Part("IconOn"))->setActive(isOn);
        Bind(setting.Part("IconOff"))->setActive(!isOn);
    }
    Bind("HapticsButton")->setActive(HapticsManager::SupportHaptics());
}

void PausePopup::OnUpdate()
{
    if (m_frame->isActive() && !AdvertisingManager::instance().fullScreenAdShowing())
        ClickOnBackKey();
}

void PausePopup::OnButtonClicked(const std::string& name)
{
    // The dimmed background still takes touches, which must not undo a quit that only waits for its ad.
    if (!m_frame->isActive())
        return;
    const auto setting = std::ranges::find(SETTINGS, name, [](const Setting& each) { return each.Part("Button"); });
    if (setting != std::end(SETTINGS)) {
        ShowInfoToast(Toggle(*setting));
        Refresh();
    } else if (name == "QuitButton") {
        AskToQuit();
    } else {
        Close(true);
    }
}

void PausePopup::ShowInfoToast(const std::string& text)
{
    Bind<Text>("TogglesInfoText")->setText(text);
    Bind<Animator>("TogglesInfoText")->Play("Show");
}

void PausePopup::AskToQuit()
{
    const ClosedCallback onClosed{this, &PausePopup::OnLevelQuitConfirmationPopupClosed};
    if (const auto custom = m_params.Get<std::string>("customConfirmQuitPopup"); !custom.empty())
        PopupManager::instance().Show(custom, onClosed);
    else
        PopupManager::instance().Show("levelQuitConfirmation", onClosed, m_params);
}

void PausePopup::OnLevelQuitConfirmationPopupClosed(bool canceled)
{
    if (canceled)
        return Close(true);

    const Callback<> quit{this, [this] {
                              if (PopupManager::instance().GetCurrentPopup() == this)
                                  Close(false, {{"quit", true}});
                          }};
    AdvertisingManager& ads = AdvertisingManager::instance();
    ads.OnLevelResult(false);
    m_frame->setActive(false);
    if (!Config::instance().GetValue("ads.interstitials.showAfterQuit", false)
        || !ads.TryShowInterstitial("levelQuit", quit))
        quit();
}

} // namespace rummage
