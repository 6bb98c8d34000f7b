// The state of cloud save: who is signed in, and which cloud copy the device has seen.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rummage {

class ProfileSaveProgress final : public ProfileEntry {
public:
    Event<const std::string&> AvatarURLChanged;

    int64_t lastUpdate = 0; ///< The server's stamp of the copy last uploaded or applied.
    bool isGoogleSignedIn = false;
    bool isFacebookSignedIn = false;
    std::string appleUserID; ///< Empty when not signed in.
    std::string lastPermission;
    std::string lastVersionMismatchShown; ///< The version of the game that last told of a newer save.
    std::string socialUID;                ///< The linked account's save id.
    int lastLevelSuggested = 0;           ///< Counted from 1: where linking an account was last suggested.

    const std::string& avatarURL() const { return m_avatarURL; }
    /// Keeps the address percent-decoded.
    void setAvatarURL(std::string_view url);

    std::unique_ptr<ProfileSaveProgress> Clone();
    void SetData(ProfileSaveProgress& other);

private:
    void List(Fields& fields) override;

    std::string m_avatarURL;
};

/// No feature reads these; they travel with the profile.
class ProfileCloudSave final : public ProfileEntry {
public:
    DateTime lastInactivePopupShown;
    bool lastWritingFailed = false;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
