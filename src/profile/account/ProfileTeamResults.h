// What the game server owes the team and has not yet taken: the results of won levels (chest keys, community items),
// the player's answers in the team chat (lives given, keys claimed from notes, gifts claimed from mates' purchases)
// and the gifts of the player's own purchases. Each is written in the save that keeps what the player was shown, paid
// or bought, and leaves only once the server has answered that it took it.
#pragma once

#include "profile/ProfileEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rummage {

/// One result as the server is sent it; the server counts a repeat of its id once.
struct TeamResult {
    std::string id; ///< Made on the device, unique for the account.
    int gameMode = 0;
    int level = 0;
    int score = 0;
    int amount = 0; ///< Keys or community items.
    int team = 0;   ///< The team that the player was in when it was won; 0 for none.

    void List(Fields& fields);
};

/// One answer to a chat entry, which the player gives once: the server answers a repeat of it as taken.
struct TeamAnswer {
    enum class Kind {
        GIVE,            ///< A life for a mate's ask.
        CLAIM_KEY,       ///< A key from a mate's chest note, for the team's chest.
        CLAIM_SALE_GIFT, ///< The unlimited lives of a mate's teams-sale purchase.
        CLAIM_PASS_GIFT, ///< The coins of a mate's season-pass purchase.
    };

    int reqId = 0; ///< The chat entry answered; names the answer, as no entry is answered twice.
    Kind kind = Kind::GIVE;

    void List(Fields& fields);
};

/// The mates' gift of one of the player's own purchases, which the server posts in the team's chat once.
struct TeamGift {
    enum class Kind {
        TEAMS_SALE,  ///< An offer of the teams sale: unlimited lives for each mate.
        SEASON_PASS, ///< The premium season pass: the server marks the player as its holder and posts its coins.
    };

    Kind kind = Kind::TEAMS_SALE;
    int offerType = 0;    ///< The teams-sale offer, 0 to 2.
    int64_t period = 0;   ///< The start of the sale period that sold the offer, in Unix seconds.
    int livesMinutes = 0; ///< The unlimited lives that the offer gives each mate.
    int team = 0;         ///< The team that the player was in at the purchase; 0 for none.
    int mates = 0;        ///< The other members of that team then, as the sale's gift is asked for.

    /// Names the gift: the server takes one of a kind, offer and period once.
    std::string key() const;
    void List(Fields& fields);
};

class ProfileTeamResults final : public ProfileEntry {
public:
    std::vector<TeamResult> pending; ///< Oldest first.
    std::vector<TeamAnswer> answers; ///< Oldest first.
    std::vector<TeamGift> gifts;     ///< Oldest first.
    /// Every team chest key that this device has handed to a team, in results and claims, less those refused.
    int64_t chestKeys = 0;
    /// Every life that the player has given a mate, each paid with a coin.
    int64_t livesGiven = 0;
    /// Every gift of a mate's purchase (teams sale, season pass) that the player claimed and was paid, less those
    /// refused.
    int64_t giftsClaimed = 0;
    /// Every teams-sale gift of the player's own purchases that this device has handed to a team, less those refused.
    int64_t giftsPosted = 0;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
