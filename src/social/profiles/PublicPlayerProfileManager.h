// Opens any player's public profile, the player's own too, from the game server's answer.
#pragma once

#include "base/managers/ManagerBase.h"

namespace rummage {

class PublicPlayerProfileManager : public ManagerBase, public Singleton<PublicPlayerProfileManager> {
public:
    static constexpr std::string_view POPUP = "publicPlayerProfile";

    void Init() override { m_initialized = true; }

    /// Asks the server for that player's profile behind the busy overlay and shows it in the popup; a failed request
    /// shows the oops popup. Ignored while another is on its way.
    void GetPlayerProfile(int userLightId);

    /// Whether that light id is the player's own.
    static bool IsOwn(int userLightId);

private:
    bool m_isFetching = false;
};

} // namespace rummage
