// The last version check, and the player's road to the new look of the items.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <string_view>

namespace rummage {

enum class VersionAction { NONE, SUGGESTED_UPDATE, MANDATORY_UPDATE };

/// Reads the server's and the save file's spellings; anything else is NONE.
VersionAction ParseVersionAction(std::string_view text);

class ProfileVersionUpdate final : public ProfileEntry {
public:
    DateTime checkTime;
    VersionAction result{};
    std::string version;
    DateTime messageShownTime;
    DateTime lastNewItemsPopupShown;
    DateTime userSwitchedToNewItems; ///< Server universal time; the last date there is until then.
    bool isNewArtPopupShown = false;
    int newArtPopupReShownCount = 0;
    int newArtEaseMaxLevel = 0;
    int newItemsEaseMaxLevel = 0;
    /// The game was updated and the new version's gift has not been given yet. Older files lack it.
    bool updateCompleted = false;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
