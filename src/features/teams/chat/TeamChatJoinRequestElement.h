// A player's request to join the player's private team, with the owner's accept and decline. It stays while its answer
// is under way, and goes once the server has taken it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "features/teams/TeamRecords.h"

namespace rummage {

class TeamChatJoinRequestElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "TeamChatJoinRequestElement";

    /// A request has been answered and is gone.
    static inline Event<> OnJoinEvent;

    static Ref<TeamChatJoinRequestElement> Create(Object& parent, const JoinTeamPendingsResponse& request);

    bool requestInProgress() const { return m_requestInProgress; }

private:
    void Answer(bool accept);
    void OnAnswered(bool accept, bool success);

    int m_reqId = 0;
    bool m_requestInProgress = false;
};

} // namespace rummage
