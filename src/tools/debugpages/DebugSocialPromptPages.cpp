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
#include "tools/debugpages/common/DebugTextChoice.h"

#include <algorithm>

namespace rummage {
namespace {

Profile& saved()
{
    return Profile::instance();
}

void ShowPopup(std::string_view name)
{
    PopupManager::instance().Show(name);
}

/// A value row of its own card that writes straight into the entry, for the page's hide to save.
void FieldRow(Object& parent, const std::string& title, int& field, int maxValue)
{
    DebugValueControl::Create(parent, title, [&field] { return field; }, [&field](int value) { field = value; },
        {.maxValue = maxValue, .isTop = true, .isBottom = true});
}

/// A switch that writes straight into the entry.
void FlagRow(Object& parent, const std::string& title, bool& flag, bool isTop, bool isBottom)
{
    DebugToggleSwitchControl::Create(
        parent, title, [&flag] { return flag; }, [&flag](bool value) { flag = value; }, isTop, isBottom);
}

/// A date row that writes straight into the entry.
void DateRow(Object& parent, const std::string& title, DateTime& field, bool isTop, bool isBottom)
{
    DebugDateTimeControl::Create(
        parent, title, [&field] { return field; }, [&field](DateTime value) { field = value; },
        {.isTop = isTop, .isBottom = isBottom});
}

/// "Random" first, then the entries by id.
std::vector<DebugTextChoice::Option> EntryOptions(const std::vector<CrossPromotionManager::Entry>& entries)
{
    std::vector<std::string> ids;
    for (const CrossPromotionManager::Entry& entry : entries)
        ids.push_back(entry.id);
    std::ranges::sort(ids);
    ids.insert(ids.begin(), std::string(DebugCrossPromotionPopup::RANDOM));
    return DebugTextChoice::TitleCased(ids);
}

/// The entry of that id, or none for "Random" and an id that no entry has.
std::optional<CrossPromotionManager::Entry> FindEntry(
    const std::vector<CrossPromotionManager::Entry>& entries, const std::string& id)
{
    const auto found = std::ranges::find(entries, id, &CrossPromotionManager::Entry::id);
    return found != entries.end() ? std::optional(*found) : std::nullopt;
}

std::string IdOf(const std::optional<CrossPromotionManager::Entry>& entry)
{
    return entry ? entry->id : std::string(DebugCrossPromotionPopup::RANDOM);
}

} // namespace

void DebugRatingPopup::CreateControls(Object& parent)
{
    ProfileRating& rating = saved().rating();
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
    FieldRow(parent, "Stars Rated", rating.starsRated, 5);
    DebugSpacerControl::Create(parent);
    FieldRow(parent, "Times Rated", rating.ratedCounter, 2);
    DebugSpacerControl::Create(parent);
    FieldRow(parent, "Rated on Level", rating.lastRatedLevel, 5000);
    DebugSpacerControl::Create(parent);
    DateRow(parent, "Last Prompt", rating.lastPrompt, true, true);
    DebugSpacerControl::Create(parent);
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
    FlagRow(parent, "Subscribed to Newsletter", newsletter.subscribed, true, false);
    DebugValueControl::Create(
        parent, "Times Popup Was Dismissed", [&newsletter] { return newsletter.dismissedCounter; },
        [&newsletter](int value) { newsletter.dismissedCounter = value; });
    FlagRow(parent, "Popup Was Dismissed \n On Level Range", newsletter.dismissedOnLevelRange, false, false);
    DateRow(parent, "Last Show Newsletter Popup", newsletter.lastTimeShown, false, true);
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

void DebugNewsletterPopup::Unsubscribe(const std::string& address)
{
    if (!NewsletterManager::IsValidEmail(address))
        return ShowToast("Email provided: " + address + ", is not a valid email");
    NewsletterManager::instance().Unsubscribe(address, {this, [this, address](bool unsubscribed) {
        ShowToast(unsubscribed ? "Successfully unsubscribed " + address : "Failed to unsubscribe " + address);
        Refresh();
    }});
}

void DebugCrossPromotionPopup::CreateControls(Object& parent)
{
    CrossPromotionManager& promotion = CrossPromotionManager::instance();
    DebugButtonControl::Create(parent, "Show Popup",
        [&promotion] {
            promotion.LoadRandomPopup();
            ShowPopup("crossPromotion");
        },
        {.isEnabled = [&promotion] { return promotion.overridePopup.has_value(); }, .isTop = true, .isBottom = true});
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Popups");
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
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Show Popup", [] { ShowPopup("facebookLikeUs"); }, true, true);
    DebugSpacerControl::Create(parent);
    FlagRow(parent, "\"Like\" Clicked", likeUs.likeClicked, true, true);
    DebugSpacerControl::Create(parent);
    FieldRow(parent, "Last Level Prompt", likeUs.lastLevelPrompt, DebugValueControl::DEFAULT_MAX_VALUE);
}

void DebugInstagramFollowUs::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Instagram Follow Us data was reset");
            saved().instagramFollowUs().Reset();
            Profile::Save();
            Refresh();
        },
        true, true);
}

} // namespace rummage
