/*
 * Builds the general page: switches first, then facts about the app and the device, then the
 * player's link, creation date and sessions. Facts about the app and the device are passed as text
 * and stay fixed until the page is rebuilt, while switches and session rows pass functions that
 * read the current value. The helpers above the page's methods find the meter, the game screen and
 * the profile's meta section at the time of use, so no row holds a pointer to them.
 */
#include "tools/debugmenu/pages/DebugGeneralPopup.h"

#include "analytics/AnalyticsManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "backend/OnlineTimeManager.h"
#include "engine/Settings.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Display.h"
#include "gameflow/GameScreen.h"
#include "platform/Device.h"
#include "profile/Profile.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfileSegmentation.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"

namespace rummage {
namespace {

constexpr std::string_view SECURE_SCHEME = "https://";
constexpr const char* ENGINE_VERSION = "Rummage Engine Version";

/// Made at its first showing and kept for the rest of the run.
PerRun<Ref<Object>> s_fpsMeter;

// The first dereference opens the per-run holder and the second the reference inside it. Before
// the meter exists the reference is null and the answer is false.
bool IsMeterShown()
{
    return *s_fpsMeter && (*s_fpsMeter)->isActive();
}

void ShowMeter(bool shown)
{
    // Switching off before the first showing creates nothing. Later calls reuse the one object and
    // just change whether it is active, so repeated switching does not stack up meters.
    if (!*s_fpsMeter && shown)
        *s_fpsMeter = Templates::Instantiate("FPSMeter", *PopupManager::instance().object().parent());
    if (*s_fpsMeter)
        (*s_fpsMeter)->setActive(shown);
}

// The result can be null, so callers test it before use.
GameScreen* GameScreenFound()
{
    return ScreenManager::instance().GetScreen<GameScreen>("game");
}

ProfileMeta& Meta()
{
    return Profile::instance().meta();
}

// Takes a pointer to a member so that one helper serves the three session dates, reading the field
// anew at each call.
std::string Date(DateTime ProfileMeta::*field)
{
    return DebugLabelControl::FormatDate(Meta().*field);
}

} // namespace

std::set<std::string> DebugGeneralPopup::keywords() const
{
    return {"fps", "app id", "engine version", "device", "os", "memory", "resolution", "safe area", "language", "link",
        "sessions"};
}

std::string DebugGeneralPopup::FormatLink()
{
    const std::string& link = Meta().lastDeeplink;
    if (link.empty())
        return "-";
    // Just the eight characters of the secure scheme are cut; a link with another scheme is
    // returned whole, so the difference stays visible.
    return link.starts_with(SECURE_SCHEME) ? link.substr(SECURE_SCHEME.size()) : link;
}

void DebugGeneralPopup::CreateControls(Object& parent)
{
    DebugToggleSwitchControl::Create(parent, "FPS Meter", IsMeterShown, ShowMeter, true);
    // Without a game screen the switch reads as off and turning it does nothing, since the setting
    // lives on the screen itself.
    DebugToggleSwitchControl::Create(
        parent, "Show Debug Info", [] { return GameScreenFound() && GameScreenFound()->showDebug(); },
        [](bool isOn) {
            if (GameScreen* screen = GameScreenFound())
                screen->setShowDebug(isOn);
        });
    // The flag lives on the time manager and not in the profile, so this row saves nothing.
    DebugToggleSwitchControl::Create(
        parent, "Force Offline", [] { return OnlineTimeManager::instance().cheatForceOffline; },
        [](bool isOn) { OnlineTimeManager::instance().cheatForceOffline = isOn; }, false, true);
    DebugSpacerControl::Create(parent);

    const Device& device = Device::current();
    DebugLabelControl::Create(parent, "App ID", {.text = Settings::APP_IDENTIFIER, .isTop = true});
    DebugLabelControl::Create(parent, ENGINE_VERSION, {.text = Settings::APP_VERSION});
    DebugLabelControl::Create(parent, "Debug Build", {.text = "False", .isBottom = true});
    DebugSpacerControl::Create(parent);

    // The two canvas corners are converted to pixels and subtracted to give the size. A side comes
    // out negative where the pixel axis runs against the canvas axis, hence the absolute values
    // below: a difference of 1080 and -1920 is shown as 1080 x 1920.
    const Vec2 pixels = Display::CanvasToPixel(Display::canvas().max) - Display::CanvasToPixel(Display::canvas().min);
    const Rect safeArea = Display::safeArea();
    DebugLabelControl::Create(parent, "Device", {.text = device.model, .isTop = true});
    DebugLabelControl::Create(parent, "OS", {.text = device.operatingSystem});
    DebugLabelControl::Create(parent, "OSF", {.text = device.operatingSystemFamily});
    DebugLabelControl::Create(parent, "Memory", {.text = fmt::format("{0} MB", device.systemMemoryMB)});
    DebugLabelControl::Create(parent, "Resolution",
        {.text = fmt::format("{0} x {1}", std::lround(std::abs(pixels.x)), std::lround(std::abs(pixels.y)))});
    // In pixels from the bottom, as the platform reports its safe area.
    const auto fromBottom
        = [&](Vec2 point) { return std::lround(std::abs(pixels.y) - Display::CanvasToPixel(point).y); };
    // The flip subtracts a point's pixel row from the screen height: on a height of 1920, a point
    // at row 100 is shown as 1820. Both ends go through the same function, so they share one
    // origin.
    DebugLabelControl::Create(
        parent, "Safe Area", {.text = fmt::format("{0} - {1}", fromBottom(safeArea.min), fromBottom(safeArea.max))});
    DebugLabelControl::Create(parent, "Language", {.text = device.systemLanguage});
    // Both are bottoms, as the two cards of the country's two sources.
    DebugLabelControl::Create(parent, "Country Code", {.text = AnalyticsManager::countryCode(), .isBottom = true});
    DebugLabelControl::Create(
        parent, "Legal Country Code", {.text = Profile::instance().segmentation().countryCode, .isBottom = true});
    DebugSpacerControl::Create(parent);

    DebugLabelControl::Create(parent, "Link", {.text = FormatLink(), .isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    // The row reads and writes the same profile field, so an edited date is what the getter
    // returns next.
    DebugDateTimeControl::Create(
        parent, "Profile Created", [] { return Meta().createdTimestamp; },
        [](DateTime date) { Meta().createdTimestamp = date; }, {.isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);

    DebugLabelControl::Create(
        parent, "Sessions", [] { return std::to_string(Meta().sessions); }, true);
    DebugLabelControl::Create(parent, "Start", [] { return Date(&ProfileMeta::currentSessionStart); });
    DebugLabelControl::Create(parent, "Start (prev.)", [] { return Date(&ProfileMeta::previousSessionStart); });
    DebugLabelControl::Create(
        parent, "End (prev.)", [] { return Date(&ProfileMeta::previousSessionEnd); }, false, true);
}

} // namespace rummage
