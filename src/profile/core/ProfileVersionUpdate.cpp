/*
 * Moves the version check's outcome and the progress towards the new items between the profile and
 * its stored form. The action is stored as text: ActionName writes it and ParseVersionAction reads
 * it, so the two must agree.
 */
#include "profile/core/ProfileVersionUpdate.h"

#include "base/JSONUtils.h"
#include "base/Utils.h"
#include "profile/Fields.h"

namespace rummage {

namespace {

// NONE and a value outside the enum both give "none", which ParseVersionAction turns back into
// NONE. A new action needs a case here and a match there, or it loads as NONE.
const char* ActionName(VersionAction action)
{
    switch (action) {
    case VersionAction::SUGGESTED_UPDATE: return "suggested-update";
    case VersionAction::MANDATORY_UPDATE: return "mandatory-update";
    default: return "none";
    }
}

} // namespace

VersionAction ParseVersionAction(std::string_view text)
{
    // The literals below have no hyphen, so the saved "suggested-update" has to be reduced to
    // "suggestedupdate" before it can match.
    const std::string name = Utils::NormalizedString(text);
    if (name == "suggested" || name == "suggestedupdate")
        return VersionAction::SUGGESTED_UPDATE;
    if (name == "mandatory" || name == "mandatoryupdate" || name == "required")
        return VersionAction::MANDATORY_UPDATE;
    return VersionAction::NONE;
}

void ProfileVersionUpdate::List(Fields& fields)
{
    fields.Add("checkTime", checkTime);
    fields.Spelled("result", result, ActionName, ParseVersionAction);
    fields.Add("version", version);
    fields.Add("messageShownTime", messageShownTime);
    fields.Add("lastNewItemsPopupShown", lastNewItemsPopupShown);
    // A load decodes this date again straight from the source, and that result replaces the one
    // read here.
    fields.Add("userSwitchedToNewItems", userSwitchedToNewItems, DateTime::MAX);
    if (fields.isLoading())
        userSwitchedToNewItems = JSONUtils::DecodeDate(fields.source()["userSwitchedToNewItems"], DateTime::MAX);
    fields.Permanent("isNewArtPopupShown", isNewArtPopupShown);
    fields.Permanent("newArtPopupReShownCount", newArtPopupReShownCount);
    fields.HoldCounts(newArtPopupReShownCount);
    fields.Add("newArtEaseMaxLevel", newArtEaseMaxLevel);
    fields.Add("newItemsEaseMaxLevel", newItemsEaseMaxLevel);
    fields.Add("updateCompleted", updateCompleted);
}

} // namespace rummage
