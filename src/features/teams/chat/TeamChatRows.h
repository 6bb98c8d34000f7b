// The rows of the kinds of chat entry that teams itself shows: notes, messages and asks for lives.
#pragma once

#include "engine/core/Ref.h"

namespace rummage {

class Object;
struct ChatRowHost;
struct TeamChatReadEntryResponse;

namespace TeamChatRows {

/// Gives those kinds their rows, for this run.
void AddAll();

/// The row of any entry, or none: an entry of a kind that this game cannot show makes a hidden, empty note.
Ref<Object> Make(const ChatRowHost& host, const TeamChatReadEntryResponse& entry);

} // namespace TeamChatRows
} // namespace rummage
