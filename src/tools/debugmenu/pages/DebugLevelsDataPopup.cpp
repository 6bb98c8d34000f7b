/*
 * Shows which level set is active and what the embedded, downloaded and remotely configured
 * sources hold, followed by the player's progress. Some rows use one snapshot of the manager's
 * statistics, while those that can change under an open page ask again through functions. Forcing
 * the embedded levels rebuilds the page; entering a URL hands it to the level manager.
 */
#include "tools/debugmenu/pages/DebugLevelsDataPopup.h"

#include "engine/values/Enum.h"
#include "level/Level.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugTextInputControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"

namespace rummage {
namespace {

LevelManager& Levels()
{
    return LevelManager::instance();
}

std::string OrDash(const std::string& text)
{
    return text.empty() ? "-" : text;
}

void Header(Object& parent, const std::string& text)
{
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, text);
}

} // namespace

void DebugLevelsDataPopup::CreateControls(Object& parent)
{
    // This copy feeds the embedded and remote configuration rows, whose texts stay as they were
    // until the page is rebuilt.
    const LevelManager::Stats stats = Levels().stats();
    DebugLabelControl::Create(
        parent, "Active", [] { return Levels().levelSet(); }, true, true);

    Header(parent, "Embedded");
    DebugLabelControl::Create(parent, "ID", {.text = stats.embeddedID, .isTop = true});
    DebugLabelControl::Create(parent, "Levels", {.text = std::to_string(stats.embeddedCount)});
    DebugToggleSwitchControl::Create(
        parent, "Force", [] { return Levels().forceEmbedded; },
        [this](bool isOn) {
            // The flag is set before the reload, so the new rows and their snapshot are taken with
            // the choice already in force.
            Levels().forceEmbedded = isOn;
            Reload();
        },
        false, true);

    Header(parent, "Downloaded Bundle");
    // The downloaded rows call stats() anew and do not use the snapshot, so a refresh can show a
    // bundle loaded after the page was built. An empty ID appears as a dash.
    DebugLabelControl::Create(
        parent, "ID", [] { return OrDash(Levels().stats().bundleID); }, true);
    DebugLabelControl::Create(parent, "Levels", [] { return std::to_string(Levels().stats().bundleCount); });
    // The field shows the URL stored in the profile, while an entered one goes to LoadRemoteBundle
    // and is not written to the profile here.
    DebugTextInputControl::Create(parent, "URL", [](const std::string& url) { Levels().LoadRemoteBundle(url); },
        {.placeholder = "Remote bundle URL...",
            .getValue = [] { return Profile::instance().remoteLevels().url; },
            .style = DebugTextInputControl::Style::URL,
            .isBottom = true});

    Header(parent, "Remote Configuration");
    DebugLabelControl::Create(
        parent, "Levels", {.text = std::to_string(stats.engageCount), .isTop = true, .isBottom = true});

    Header(parent, "Progress");
    DebugLabelControl::Create(
        parent, "Attempts", [] { return std::to_string(Profile::instance().progress().attempts); }, true);
    // The level is looked up at each reading and may be null, in which case the row shows a dash;
    // a stored pointer could outlast its level.
    DebugLabelControl::Create(parent, "Ease Factor", [] {
        const Level* level = Level::current();
        return level ? std::to_string(level->ease()) : std::string("-");
    });
    DebugLabelControl::Create(
        parent, "Difficulty", [] { return EnumName(Profile::instance().progress().difficulty); }, false, true);
}

} // namespace rummage
