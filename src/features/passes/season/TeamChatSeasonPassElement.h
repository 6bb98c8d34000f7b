// The note that a mate's purchase of the premium pass leaves in the team chat: every other mate who was already in
// the team may claim a few coins from it, once.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/values/DateTime.h"

#include <functional>
#include <string_view>

namespace rummage {

class Object;
class Text;
struct TeamChatReadEntryResponse;

class TeamChatSeasonPassElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "TeamChatSeasonPassPurchaseNotificationElement";
    /// Coins that each mate takes from one note.
    static constexpr int COINS_PER_CLAIM = 5;
    /// Hears a claim, with the note's request id and this row; false when the chat could not take it now.
    using ClickCallback = std::function<bool(int reqId, TeamChatSeasonPassElement& row)>;

    /// `joinedBeforeCreation`: the player was in the team when the note was posted.
    static Ref<TeamChatSeasonPassElement> Create(
        Object& parent, const TeamChatReadEntryResponse& entry, bool joinedBeforeCreation, ClickCallback clickCallback);

    /// World position of the team's coin label, where the coins of a claim start.
    Vec3 GetCoinsObjectPosition() const;
    /// When the note was posted, UTC.
    DateTime GetCreatedTime() const { return m_created; }
    bool canClaim() const { return m_canClaim; }

private:
    void Init(const TeamChatReadEntryResponse& entry, bool joinedBeforeCreation, ClickCallback clickCallback);
    void OnButtonClicked();

    ClickCallback m_clickCallback;
    Ref<Text> m_meCoinsAmountText;
    Ref<Text> m_teamCoinsAmountText;
    Ref<Object> m_meContainer;
    Ref<Object> m_teamContainer;
    Ref<Object> m_claimButton;
    int m_reqId = 0;
    bool m_canClaim = false;
    bool m_itsMe = false;
    DateTime m_created;
};

} // namespace rummage
