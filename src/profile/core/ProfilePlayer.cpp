/*
 * Ties the player's balances, boosts and flags to their saved keys, with starting amounts from the
 * configuration. It also keeps the login streak consistent, resolves which item look applies and
 * carries over a flag from older files.
 */
#include "profile/core/ProfilePlayer.h"

#include "config/Config.h"
#include "profile/Fields.h"

#include <algorithm>

namespace rummage {

void PreGameBoost::List(Fields& fields)
{
    fields.Add("selected", selected);
    fields.Add("count", count);
    fields.Add("unlimitedEndTime", unlimitedEndTime);
}

void ProfilePlayer::List(Fields& fields)
{
    fields.Add("coins", coins, Config::instance().GetValue<int>("profile.initialCoins"));
    fields.Add("shuffles", shuffles, Config::instance().GetValue<int>("profile.initialShuffles"));
    fields.Add("magnets", magnets, Config::instance().GetValue<int>("profile.initialMagnets"));
    fields.Add("freezeTime", freezeTime, Config::instance().GetValue<int>("profile.initialFreezeTime"));
    fields.Add("undo", undo, Config::instance().GetValue<int>("profile.initialUndo"));
    // A nested boost is given no starting count here; Reset sets it for both boosts.
    fields.Nested("extraTime", extraTime);
    fields.Nested("superLightning", superLightning);
    fields.Add("adsRemoved", adsRemoved);
    fields.Add("termsAccepted", termsAccepted);
    fields.Add("itemVersionOverride", itemVersionOverride);
    fields.Add("isFreeOOMorOOSshown", isFreeOOMorOOSshown);
    // Listed before the streak, whose setter reads this date and may fill it in; listed after, the
    // filled-in date could be overwritten.
    fields.Add("lastLogin", lastLogin);
    fields.Property(
        "daysStreakLogin", m_daysStreakLogin, [this](int days) { setDaysStreakLogin(days); }, 1);
    fields.Amount("maxDaysStreakLogin", maxDaysStreakLogin, 1);
    fields.Add("shownBoostIntroIds", shownBoostIntroIds);
    fields.Add("unlockedSpecialFramesIds", unlockedSpecialFramesIds);
}

// With no last login and a longest streak of 3, setting 5 dates the login to yesterday and raises
// the longest to 5. A later 1 lowers the streak but leaves the longest at 5.
void ProfilePlayer::setDaysStreakLogin(int days)
{
    if (days > 1 && lastLogin == DateTime())
        lastLogin = DateTime::Now().AddDays(-1);
    m_daysStreakLogin = days;
    maxDaysStreakLogin = std::max(maxDaysStreakLogin, days);
}

// A configured mode other than "new" or "classic" gives NONE, which isClassicItems() counts as
// classic.
ItemVersionOverride ProfilePlayer::itemVersionOverrideVal() const
{
    if (itemVersionOverride != ItemVersionOverride::NONE)
        return itemVersionOverride;
    const std::string mode = Config::instance().GetValue<std::string>("newItems.newItemsGameplayMode");
    if (mode == "new")
        return ItemVersionOverride::NEW;
    return mode == "classic" ? ItemVersionOverride::CLASSIC : ItemVersionOverride::NONE;
}

void ProfilePlayer::Reset()
{
    ProfileEntry::Reset();
    // Set after the base reset, so that the starting counts are what remains.
    extraTime.count = Config::instance().GetValue<int>("profile.initialExtraTime");
    superLightning.count = Config::instance().GetValue<int>("profile.initialSuperLightning");
}

void ProfilePlayer::Migrate(const Json& document)
{
    // Older files kept the flag in an object of its own.
    const Json& onceFlags = document["onceFlags"];
    // The old flag can turn the new one on but not off, so a value already loaded as true
    // survives.
    if (onceFlags.isObject() && onceFlags["isFreeOOMorOOSshown"].asBool())
        isFreeOOMorOOSshown = true;
}

} // namespace rummage
