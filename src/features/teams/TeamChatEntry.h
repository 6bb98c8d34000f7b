// One entry of a team's chat as the game keeps it: a message, a note, or an action for the team (an ask for lives, a
// gift, a chest note) with its content. Each entry that the cache holds has an id of its own for the run, which stays
// when a read updates it, so that rows and queued changes follow the entry and not its place.
#pragma once

#include <cstdint>
#include <string>

namespace rummage {

class Json;

/// What an action entry carries: how many team mates it asks of, how many answered, and whether the player may.
struct TeamChatContent {
    int req_id = 0;
    int desired = 0;
    int received = 0;
    bool can_response = false;
    /// A sale gift's minutes of unlimited lives for each team mate, and its kind of offer.
    int unlimited_lives_amount = 0;
    int offer_type = 0;
};

struct TeamChatEntry {
    /// An entry that the player has posted and the server not yet confirmed.
    static constexpr int LOCAL_REQ_ID = -1;

    /// The cache's own id; 0 outside the cache.
    uint64_t id = 0;
    std::string nick;
    std::string msg_type; ///< "unknown" for a kind that this game cannot show.
    std::string text;     ///< Of a message or a note, as written.
    TeamChatContent content;
    int64_t last_updated = 0; ///< Unix milliseconds.
    int64_t created = 0;      ///< Unix milliseconds.
    int avatar_id = 1;
    int frame_id = 1;
    int owner_light_id = 0; ///< 0 for the server's notes.
    int req_id = 0;
    bool weekly_pass = false;
    bool season_pass = false;
    std::string avatar_url;

    bool isLocal() const { return req_id == LOCAL_REQ_ID; }
    /// Reads one element of a chat reply. Throws when the element is not an object.
    static TeamChatEntry From(const Json& data);
};

} // namespace rummage
