/*
 * Ties the cloud-save state to its saved keys and copies one entry into another through that same
 * saved form. The avatar address is bound through its setter, so a loaded address is decoded and
 * announced like one set directly.
 */
#include "profile/account/ProfileSaveProgress.h"

#include "engine/values/Strings.h"
#include "profile/Fields.h"

#include <utility>

namespace rummage {

void ProfileSaveProgress::List(Fields& fields)
{
    fields.Add("lastUpdate", lastUpdate);
    fields.Add("isGoogleSignedIn", isGoogleSignedIn);
    fields.Add("isFacebookSignedIn", isFacebookSignedIn);
    fields.Add("appleUserID", appleUserID);
    fields.Add("lastPermission", lastPermission);
    fields.Add("lastVersionMismatchShown", lastVersionMismatchShown);
    fields.Add("socialUID", socialUID);
    fields.Add("lastLevelSuggested", lastLevelSuggested);
    fields.Property("avatarURL", m_avatarURL, [this](const std::string& url) { setAvatarURL(url); });
}

// An address "a+b" becomes "a%2Bb" and decodes back to "a+b".
void ProfileSaveProgress::setAvatarURL(std::string_view url)
{
    // In an address, "+" is not a blank.
    const std::string decoded = UrlDecode(Replace(url, "+", "%2B"));
    // The new address is stored before the event, so a listener that reads avatarURL() sees it.
    if (std::exchange(m_avatarURL, decoded) != decoded)
        AvatarURLChanged.Raise(decoded);
}

std::unique_ptr<ProfileSaveProgress> ProfileSaveProgress::Clone()
{
    auto clone = std::make_unique<ProfileSaveProgress>();
    clone->SetData(*this);
    return clone;
}

// Copies just what List names; listeners stay with their own object.
void ProfileSaveProgress::SetData(ProfileSaveProgress& other)
{
    Load(other.Save());
}

void ProfileCloudSave::List(Fields& fields)
{
    fields.Add("lastInactivePopupShown", lastInactivePopupShown);
    fields.Add("lastWritingFailed", lastWritingFailed);
}

} // namespace rummage
