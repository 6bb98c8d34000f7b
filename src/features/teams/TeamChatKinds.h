// The kinds of chat entry, by msg_type: how a read places an entry of the kind, what it adds to the teams badge, and
// which row shows it. Teams holds the kinds of messages, notes and asks for lives; the features whose entries also
// come through the chat (the chest's notes, the pass's and the sale's gifts) set their own count and row. Until they
// do, their entries are kept and placed, but count nothing and have no row.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/values/DateTime.h"
#include "features/teams/TeamRecords.h"

#include <functional>
#include <string_view>

namespace rummage {

class Object;
class RectTransform;

/// Where the chat makes its rows, and what they call back.
struct ChatRowHost {
    Object& parent;
    /// The chat's view: a row's menu closes once the row leaves it.
    RectTransform& visibleBoundary;
    /// A tap on an ask's help button: its request id and row.
    std::function<void(int reqId, Object& row)> onHelp;
    /// A message's options have opened.
    std::function<void(Object& row)> onMessageClicked;
    /// Whether the chat takes taps now; a row's action waits for it.
    std::function<bool()> isInputEnabled;
    /// A help or a claim has been sent: one open request fewer.
    std::function<void()> onAnswered;
    /// Pays coins into the wallet and saves, with whatever the caller's SaveAsOne holds, and sends them flying from a
    /// world position to the coin counter.
    std::function<void(int coins, Vec3 from)> flyCoins;
};

/// What a read of the chat tells each entry.
struct ChatReadContext {
    bool isFull = true;
    int64_t lastUpdatedGreater = 0; ///< Unix milliseconds.
    int me = 0;                     ///< The player's light id.
    DateTime joinTime;              ///< When the player joined the team, UTC.
    DateTime utcNow;                ///< The server's clock.

    /// Created after what the read asked from: new since the last read.
    bool IsNew(const TeamChatReadEntryResponse& entry) const { return entry.created > lastUpdatedGreater; }
    bool IsMine(const TeamChatReadEntryResponse& entry) const { return entry.owner_light_id == me; }
};

struct TeamChatKind {
    /// Whether a read places the entry as a new one, rather than as the update of one that the cache holds.
    std::function<bool(const TeamChatReadEntryResponse& entry, const ChatReadContext& read)> isFresh;
    /// Whether `cached` is the entry that `entry` updates. Null for a kind that is never updated.
    std::function<bool(const TeamChatReadEntryResponse& cached, const TeamChatReadEntryResponse& entry, int me)> isSame;
    /// An update that matches no cached entry: dropped, or else logged with this line and placed as new. The line
    /// names the entry by its content's req_id, or by its own with `logsEntryId`.
    bool dropsUnmatched = false;
    std::string_view unmatchedLog;
    bool logsEntryId = false;
    /// The read of open asks only looks at this kind.
    bool isAskedForOnly = false;
    /// What the entry adds to the badge: an ask that the player may help, a reward that it may claim. Null counts none.
    std::function<int(const TeamChatReadEntryResponse& entry, const ChatReadContext& read)> count;
    /// Makes the row that shows the entry under the host's list; may answer none. Null makes none.
    std::function<Ref<Object>(const ChatRowHost& host, const TeamChatReadEntryResponse& entry)> row;
    /// Shows what a read changed of the entry on its row. Null changes nothing.
    std::function<void(Object& row, const TeamChatReadEntryResponse& entry)> editRow;
    /// The entry has left the chat: the row goes, in its own way. Null leaves it.
    std::function<void(Object& row)> closeRow;
};

namespace TeamChatKinds {

/// The kind of that msg_type, or null for one that this game cannot show.
TeamChatKind* Find(std::string_view msgType);

/// Puts in the kinds of every entry that the chat may hold, for this run.
void AddAll();

} // namespace TeamChatKinds

} // namespace rummage
