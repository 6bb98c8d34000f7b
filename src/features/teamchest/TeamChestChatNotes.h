// The team chest's notes in the team's chat: a member who finished the day's missions posts one, and each mate who was
// in the team before the missions' day began may claim one key from it.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Object;

/// The player's own note: how many mates have claimed its key, of how many may.
class TeamChatTeamsChestKeyMeNotificationElement : public Component {
public:
    static Ref<TeamChatTeamsChestKeyMeNotificationElement> Create(
        Object& parent, const std::string& nick, bool seasonPass);
    /// "{current}/{total}" and the bar's fill.
    void SetProgress(int current, int total);
};

/// A mate's note with its claim button.
class TeamChatTeamsChestKeyNotificationElement : public Component {
public:
    /// A key has been claimed from a note. The claim waits for the server in the save that a handler makes.
    static inline Event<> OnClaimed;

    static Ref<TeamChatTeamsChestKeyNotificationElement> Create(
        Object& parent, const std::string& nick, bool seasonPass, int requestId);
    /// Destroys the row at once.
    void Delete();

private:
    void Claim();

    int m_requestId = 0;
    bool m_claimed = false;
};

namespace TeamChestChatNotes {

/// Gives the teams chat the rows of "claimed_object".
void AddRows();

} // namespace TeamChestChatNotes

} // namespace rummage
