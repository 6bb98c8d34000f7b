// The item packs that the player has been shown and has claimed.
#pragma once

#include "profile/ProfileEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct ProfilePackEntry {
    std::string id;
    bool isClaimed = false;
    bool isPresented = false;

    void List(Fields& fields);
};

class ProfilePacks final : public ProfileEntry {
public:
    /// The level, counted from 1, at which item packs begin.
    static constexpr int ITEM_PACKS_START_LEVEL = 200;

    int level = 0;              ///< The index of the last level that counted for item packs.
    int firstOpenPackLevel = 0; ///< `level` + 1 when the first pack's overlay was shown.

    bool isClaimed(std::string_view packId) const;
    bool isPresented(std::string_view packId) const;
    void Claim(std::string_view packId, bool value);
    void Present(std::string_view packId, bool value);

private:
    void List(Fields& fields) override;
    ProfilePackEntry& FindOrAdd(std::string_view packId);

    std::vector<ProfilePackEntry> m_packs;
};

} // namespace rummage
