/*
 * Builds the debug pages of the social prompts, whose rows show and change live state and not a
 * copy held by the page. Rating, newsletter, Facebook and Instagram work on sections of the saved
 * profile, while cross promotion works on the overrides held by its manager. CreateControls lays
 * the rows out from top to bottom, and the lambdas given to them run later, when a row is read or
 * used. The four resets restore a section and save the profile at once.
 */
#include "tools/debugpages/DebugSocialPromptPages.h"

#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "engine/values/Strings.h"
#include "features/services/socialprompts/CrossPromotionManager.h"
#include "features/services/socialprompts/NewsletterManager.h"
#include "profile/Profile.h"
#include "profile/social/ProfilePrompts.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugTextInputControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugFieldRows.h"
#include "tools/debugpages/common/DebugTextChoice.h"

#include <algorithm>

namespace rummage {
namespace {

// The rows below keep references to what is reached through here, so the profile's sections have
// to stay in place for as long as a page is open.
Profile& saved()
{
    return Profile::instance();
}

void ShowPopup(std::string_view name)
{
    PopupManager::instance().Show(name);
}

/// "Random" first, then the entries by id.
std::vector<DebugTextChoice::Option> EntryOptions(const std::vector<CrossPromotionManager::Entry>& entries)
{
    std::vector<std::string> ids;
    for (const CrossPromotionManager::Entry& entry : entries)
        ids.push_back(entry.id);
    std::ranges::sort(ids);
    // "Random" goes in after the sort, as sorting it with the ids would put it somewhere among
    // them: "b" and "a" give "Random", "a", "b".
    ids.insert(ids.begin(), std::string(DebugCrossPromotionPopup::RANDOM));
    return DebugTextChoice::TitleCased(ids);
}

/// The entry of that id, or none for "Random" and an id that no entry has.
std::optional<CrossPromotionManager::Entry> FindEntry(
    const std::vector<CrossPromotionManager::Entry>& entries, const std::string& id)
{
    // The result is a copy of the entry, so an override set from it does not point into the
    // manager's list. If two entries share an id, the first one is taken.
    const auto found = std::ranges::find(entries, id, &CrossPromotionManager::Entry::id);
    return found != entries.end() ? std::optional(*found) : std::nullopt;
}

// The reverse of FindEntry: an empty override reads as "Random", so the choice rows have an option
// to show as selected when nothing is overridden.
std::string IdOf(const std::optional<CrossPromotionManager::Entry>& entry)
{
    return entry ? entry->id : std::string(DebugCrossPromotionPopup::RANDOM);
}

} // namespace

void DebugRatingPopup::CreateControls(Object& parent)
{
    ProfileRating& rating = saved().rating();
    // Capturing the local reference by reference is sound here: the lambda refers to the profile's
    // own rating section and not to a variable that ends with CreateControls.
    DebugButtonControl::Create(
        parent, "Reset",
        [this, &rating] {
            ShowToast("Rating data was reset");
            rating.Reset();
            Profile::Save();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Show Popup", [] { ShowPopup("rateUs"); }, true, true);
    DebugSpacerControl::Create(parent);
    // The last argument is the highest value the row takes, so the stars go up to 5.
    DebugFieldRows::Number(parent, "Stars Rated", rating.starsRated, 5);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Number(parent, "Times Rated", rating.ratedCounter, 2);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Number(parent, "Rated on Level", rating.lastRatedLevel, 5000);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Date(parent, "Last Prompt", rating.lastPrompt);
    DebugSpacerControl::Create(parent);
    // The prompt count and the rated flag are labels, so they can be seen here but change only
    // through the reset or the game itself. Being lambdas, they give the value at the time they
    // are called.
    DebugLabelControl::Create(parent, "Times Prompted", [&rating] { return std::to_string(rating.promptCounter); });
    DebugLabelControl::Create(
        parent, "Rated", [&rating] { return rating.rated ? "Yes" : "No"; }, false, true);
}

void DebugNewsletterPopup::CreateControls(Object& parent)
{
    ProfileNewsletter& newsletter = saved().newsletter();
    DebugButtonControl::Create(
        parent, "Reset",
        [this, &newsletter] {
            newsletter.Reset();
            Profile::Save();
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    // The pairs of flags mark the top and bottom of a card. These four rows form one card: the
    // first has only the top, the last only the bottom, and the two between have neither.
    DebugFieldRows::Flag(parent, "Subscribed to Newsletter", newsletter.subscribed, {true, false});
    DebugFieldRows::Number(parent, "Times Popup Was Dismissed", newsletter.dismissedCounter,
        DebugValueControl::DEFAULT_MAX_VALUE, {false, false});
    DebugFieldRows::Flag(
        parent, "Popup Was Dismissed \n On Level Range", newsletter.dismissedOnLevelRange, {false, false});
    DebugFieldRows::Date(parent, "Last Show Newsletter Popup", newsletter.lastTimeShown, {false, true});
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(parent, "Unsubscribe Email", {.isTop = true});
    DebugTextInputControl::Create(parent, "Email",
        [this](const std::string& text) { m_emailToUnsubscribe = ToLower(text); },
        {.placeholder = "email to unsubscribe",
            .getValue = [this] { return m_emailToUnsubscribe; },
            .style = DebugTextInputControl::Style::EMAIL,
            .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Unsubscribe", [this] { Unsubscribe(m_emailToUnsubscribe); }, true, true);
}

// An address that fails the check ends in a toast, and no request is made.
void DebugNewsletterPopup::Unsubscribe(const std::string& address)
{
    if (!NewsletterManager::IsValidEmail(address))
        return ShowToast("Email provided: " + address + ", is not a valid email");
    // The address is captured by value because the button passes the page's own member, which may
    // be edited before the answer comes. Passing the page along with the callback ties the answer
    // to the page's lifetime.
    NewsletterManager::instance().Unsubscribe(address,
        {this, [this, address](bool unsubscribed) {
             ShowToast(unsubscribed ? "Successfully unsubscribed " + address : "Failed to unsubscribe " + address);
             // Drawn again because the answer can change the newsletter fields shown in the rows
             // above.
             Refresh();
         }});
}

void DebugCrossPromotionPopup::CreateControls(Object& parent)
{
    CrossPromotionManager& promotion = CrossPromotionManager::instance();
    DebugButtonControl::Create(parent, "Show Popup",
        [&promotion] {
            // The entry is loaded before the popup is shown. The button is enabled only while a
            // particular popup is chosen below, not while the choice is "Random".
            promotion.LoadRandomPopup();
            ShowPopup("crossPromotion");
        },
        {.isEnabled = [&promotion] { return promotion.overridePopup.has_value(); }, .isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Popups");
    // The options are made once, when the page is built, but a choice is looked up in the
    // manager's list as it is then. An id that has left the list by that time clears the override,
    // the same as "Random".
    DebugTextChoice::Create(
        parent, EntryOptions(promotion.popups()), [&promotion] { return IdOf(promotion.overridePopup); },
        [&promotion](const std::string& id) { promotion.overridePopup = FindEntry(promotion.popups(), id); }, true,
        true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Banners");
    DebugTextChoice::Create(
        parent, EntryOptions(promotion.banners()), [&promotion] { return IdOf(promotion.overrideBanner); },
        [&promotion](const std::string& id) {
            promotion.overrideBanner = FindEntry(promotion.banners(), id);
            // Choosing a particular banner also turns banners on in the configuration. Going back
            // to "Random" clears the override but leaves that value as it is.
            if (promotion.overrideBanner)
                Config::instance().SetValue("crossPromotion.banners.enabled", true);
        },
        true, true);
}

void DebugFacebookLikeUs::CreateControls(Object& parent)
{
    ProfileFacebookLikeUs& likeUs = saved().facebookLikeUs();
    DebugButtonControl::Create(
        parent, "Reset",
        [this, &likeUs] {
            ShowToast("Facebook Like Us data was reset");
            likeUs.Reset();
            Profile::Save();
            // The flag and level rows below are drawn again to show the restored values.
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Show Popup", [] { ShowPopup("facebookLikeUs"); }, true, true);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Flag(parent, "\"Like\" Clicked", likeUs.likeClicked);
    DebugSpacerControl::Create(parent);
    DebugFieldRows::Number(parent, "Last Level Prompt", likeUs.lastLevelPrompt);
}

void DebugInstagramFollowUs::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Instagram Follow Us data was reset");
            // The section is looked up when the button is pressed, so this lambda needs no
            // reference to it, only the page for the toast and the refresh.
            saved().instagramFollowUs().Reset();
            Profile::Save();
            Refresh();
        },
        true, true);
}

} // namespace rummage
