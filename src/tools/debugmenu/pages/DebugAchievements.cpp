/*
 * Shows the saved achievement data as cards of rows: a reset button, the platform user, editable
 * counters, the connect dates and the completed list. The counters read and write the profile's
 * entries directly and save on each change, and RefreshCounters brings them up to date after a
 * reset. The other rows are labels and buttons whose texts are worked out once, when
 * CreateControls runs.
 */
#include "tools/debugmenu/pages/DebugAchievements.h"

#include "backend/OnlineTimeManager.h"
#include "base/Utils.h"
#include "features/services/achievements/AchievementsManager.h"
#include "platform/PlatformAchievements.h"
#include "profile/Profile.h"
#include "profile/social/ProfileAchievements.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"

#include <fmt/core.h>

namespace rummage {
namespace {

// Returns a reference, so changes made through it land in the profile itself; they still need
// Profile::Save to be stored.
ProfileAchievements& Saved()
{
    return Profile::instance().achievements();
}

std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

std::string DateText(DateTime date)
{
    return date.ToString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

void DebugAchievements::Hide()
{
    // existing() can give null, in which case there is nothing to refresh.
    if (AchievementsManager* manager = AchievementsManager::existing())
        manager->RefreshAchievements();
    EndLife();
}

void DebugAchievements::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            // The day of the last connection is kept: the dates below go on showing it.
            const DateTime lastConnectIncrease = Saved().lastConnectIncrease;
            // The date was copied by value above, so Reset cannot touch the copy. Saving waits
            // until it is back in place, so one save covers both changes.
            Saved().Reset();
            Saved().lastConnectIncrease = lastConnectIncrease;
            Profile::Save();
            ShowToast("Achievements data was reset");
            // The counters' getters read the profile, so reading them again is enough to show the
            // reset counts.
            RefreshCounters();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    CreateUserRows(parent);
    DebugSpacerControl::Create(parent);
    CreateCounterRows(parent);
    DebugSpacerControl::Create(parent);
    CreateConnectRows(parent);
    DebugSpacerControl::Create(parent);
    CreateCompletedRows(parent);
}

void DebugAchievements::CreateUserRows(Object& parent)
{
    PlatformAchievements& platform = PlatformAchievements::current();
    const std::optional<PlatformAchievements::LocalUser> user = platform.localUser();
    // The card's top row depends on the user: with one it is the authentication label, without one
    // the id label below, which then says that there is none.
    if (user) {
        DebugLabelControl::Create(
            parent, fmt::format("User authenticated: {0}", TrueOrFalse(user->authenticated)), {.isTop = true});
        DebugLabelControl::Create(parent, fmt::format("User name: '{0}'", user->name), DebugLabelControl::Options{});
    }
    DebugLabelControl::Create(
        parent, user ? fmt::format("User id: '{0}'", user->id) : "User not exists", {.isTop = !user});
    // Offered both when there is no user and when the user is not signed in. The label texts above
    // are not rewritten after the answer; only a toast reports it.
    if (!user || !user->authenticated) {
        DebugButtonControl::Create(parent, "Authenticate", [this] {
            // The answer is owned by the page: one that comes after it is gone reaches nothing.
            PlatformAchievements::current().Authenticate(
                [alive = Owner(this), this](bool success, const std::string& status) {
                    // The page is used only after this check, because the captured pointer alone
                    // does not keep it alive.
                    if (alive.isAlive())
                        ShowToast(fmt::format("Auth result: {0} [{1}]", TrueOrFalse(success), status));
                });
        });
    }
    // Closes the card's bottom in each case; an id label always stands above it, so it is never
    // the top.
    DebugButtonControl::Create(
        parent, "Open Game Center", [] { PlatformAchievements::current().ShowAchievements(); }, false, true);
}

void DebugAchievements::CreateCounterRows(Object& parent)
{
    ProfileAchievements& saved = Saved();
    // Each pair holds a reference to the profile's entry, not a copy, so that the rows below edit
    // the real counts.
    const std::pair<const char*, AchievementTypeEntry&> counters[] = {{"Levels", saved.levels}, {"Stars", saved.stars},
        {"Freeze Time", saved.freezeTime}, {"Undo", saved.undo}, {"Fan", saved.fan}, {"Magnet", saved.magnet},
        {"Part Of A Team", saved.partOfATeam}, {"Hearts Sent", saved.sendHearts}, {"Connect", saved.connect}};
    // Drops the rows of an earlier build, so that RefreshCounters reaches only the current ones.
    m_counters.clear();
    for (size_t i = 0; i < std::size(counters); ++i) {
        // Capturing this reference binds the handlers to the entry in the profile, not to the
        // local array, so they go on working after this method returns. The entries must stay at
        // the same address for as long as the rows are in use.
        AchievementTypeEntry& entry = counters[i].second;
        m_counters.emplace_back(DebugValueControl::Create(
            parent, counters[i].first, [&entry] { return entry.count; },
            [&entry](int count) {
                entry.count = count;
                Profile::Save();
            },
            i == 0, i + 1 == std::size(counters)));
    }
}

void DebugAchievements::CreateConnectRows(Object& parent)
{
    const DateTime last = Saved().lastConnectIncrease;
    // The later times are counted from the last increase: one on Monday at 10:00 gives Tuesday at
    // 10:00 for the next and Wednesday at 10:00 for the reset. The server time is a snapshot too
    // and does not tick.
    const std::pair<const char*, DateTime> dates[]
        = {{"Last time connect increased:", last}, {"Next time connect increase:", last + TimeSpan::FromDays(1)},
            {"Connect reset time:", last + TimeSpan::FromDays(2)},
            {"Current server time:", OnlineTimeManager::instance().utcNow()}};
    for (size_t i = 0; i < std::size(dates); ++i) {
        // Each entry makes two rows, a caption and its date, so the card's top goes to the first
        // caption and its bottom to the last date.
        DebugLabelControl::Create(
            parent, dates[i].first, {.style = DebugLabelControl::Style::CAPTION, .isTop = i == 0});
        DebugLabelControl::Create(parent, DateText(dates[i].second), {.isBottom = i + 1 == std::size(dates)});
    }
}

void DebugAchievements::CreateCompletedRows(Object& parent)
{
    // The manager is asked only while it is alive; otherwise the list is empty, the same as when
    // nothing has been completed, and the loop below adds no rows.
    const std::vector<std::string> completed = AchievementsManager::IsAlive()
        ? AchievementsManager::instance().GetAllCompleted()
        : std::vector<std::string>();
    DebugHeaderControl::CreateCount(
        parent, completed.size(), "{0} Achievement{1} Completed", "No Achievements Completed");
    for (size_t i = 0; i < completed.size(); ++i) {
        DebugLabelControl::Create(
            parent, Utils::ToTitleCase(completed[i]), {.isTop = i == 0, .isBottom = i + 1 == completed.size()});
    }
}

void DebugAchievements::RefreshCounters()
{
    for (const Ref<DebugValueControl>& counter : m_counters) {
        // A Ref can be empty, so each is checked before use.
        if (counter)
            counter->Refresh();
    }
}

} // namespace rummage
