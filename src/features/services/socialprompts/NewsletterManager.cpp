/*
 * Decides when the subscription popup may come, records in the profile how it ended, and passes
 * addresses to the mailing list. What OnPopupShown, OnPopupDismissed and Subscribe store is what
 * isGoingToShowPopup reads the next time.
 */
#include "features/services/socialprompts/NewsletterManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "platform/MailingList.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/social/ProfilePrompts.h"

#include <regex>

namespace rummage {
namespace {

ProfileNewsletter& Newsletter()
{
    return Profile::instance().newsletter();
}

} // namespace

bool NewsletterManager::IsValidEmail(const std::string& address)
{
    // Parts between dots may not be empty, so two dots in a row fail, and domain labels may not
    // begin or end with a hyphen. A domain without a dot passes.
    static const std::regex PATTERN(R"([a-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
                                    R"(@([a-z0-9]([a-z0-9-]*[a-z0-9])?)(\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)*)",
        std::regex::icase | std::regex::optimize);
    return std::regex_match(address, PATTERN);
}

bool NewsletterManager::isWithinLevelRange() const
{
    const int level = Profile::instance().progress().savedLevel + 1;
    // Without a configured maximum the limit is 0, which no level counted from 1 meets, so the
    // popup then depends on the days alone.
    return level >= unlockLevel() && level <= Config::instance().GetValue(Key("maximumLevel"), 0);
}

bool NewsletterManager::isGoingToShowPopup() const
{
    const ProfileNewsletter& newsletter = Newsletter();
    if (!isEnabled() || !hasReachedUnlockLevel() || newsletter.subscribed || !Clock::isReady()
        || newsletter.dismissedCounter >= Config::instance().GetValue(Key("maximumDismissals"), 3))
        return false;
    // The first offer inside the range skips the wait. A dismissal there sets the flag, and later
    // offers need the days to pass, 7 by default.
    if (isWithinLevelRange() && !newsletter.dismissedOnLevelRange)
        return true;
    const double days = Config::instance().GetValue(Key("daysBetween"), 7.f);
    return (Clock::utcNow() - newsletter.lastTimeShown).totalDays() >= days;
}

void NewsletterManager::OnPopupShown()
{
    Newsletter().lastTimeShown = Clock::utcNow();
    Profile::Save();
}

void NewsletterManager::OnPopupDismissed()
{
    ProfileNewsletter& newsletter = Newsletter();
    ++newsletter.dismissedCounter;
    newsletter.dismissedOnLevelRange = isWithinLevelRange();
    Profile::Save();
}

void NewsletterManager::Subscribe(const std::string& address, Callback<bool> onDone)
{
    if (!IsValidEmail(address))
        return onDone(false);
    MailingList::current().Subscribe(address, [onDone](bool accepted) {
        if (accepted) {
            Newsletter().subscribed = true;
            Profile::Save();
        }
        onDone(accepted);
    });
}

void NewsletterManager::Unsubscribe(const std::string& address, Callback<bool> onDone)
{
    MailingList::current().GetStatus(address, [address, onDone](std::optional<std::string> status) {
        // An empty status compares unequal too, so it ends here and leaves the profile as it was.
        if (status != "subscribed")
            return onDone(false);
        MailingList::current().SetStatus(address, "unsubscribed", [onDone](bool changed) {
            if (changed)
                Newsletter().subscribed = false;
            onDone(changed);
        });
    });
}

} // namespace rummage
