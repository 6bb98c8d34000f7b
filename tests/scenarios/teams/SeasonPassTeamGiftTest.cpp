// A mate's premium pass leaves coins in the team chat, played by taps against the local server: each mate who was
// in the team claims them once, even across a kill, the coins fly to the counter, and the owner sees how many were
// taken.
#include "engine/scene/Object.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/passes/season/TeamChatSeasonPassElement.h"
#include "profile/Profile.h"
#include "profile/account/ProfileTeamResults.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/passes/ProfilePasses.h"
#include "server/Database.h"
#include "tests/scenarios/teams/TeamsWorldTest.h"

namespace rummage {
namespace {

class SeasonPassTeamGift : public TeamsWorldTest {
protected:
    SeasonPassTeamGift() { m_config.Set("seasonPass.enabled", true).Set("seasonPass.minimumLevel", 1); }

    Driver& game() { return *m_game; }

    /// The pass notes of the player's chat, as the teams tab shows them.
    std::vector<TeamChatSeasonPassElement*> Notes() { return ChatRows<TeamChatSeasonPassElement>(); }

    static bool ClaimShown(TeamChatSeasonPassElement& note) { return note.object().Find("ClaimButton")->isActive(); }

    /// The first device's player joins the second device's team and is left at home.
    void JoinTheSecondDevicesTeam()
    {
        Launch(2);
        ASSERT_EQ(Create("Heap Club", false), 200);
        const int team = TeamsManager::teamId();
        Launch(1);
        ASSERT_TRUE(std::get<0>(Join(team)));
        game().Home();
    }

    /// The first device's player buys the premium pass inside the second device's team.
    void BuyThePassInTheSecondDevicesTeam()
    {
        JoinTheSecondDevicesTeam();
        SeasonPassManager::instance().OnPurchaseSeasonPass(false);
        game().Wait(3);
    }
};

TEST_F(SeasonPassTeamGift, EachMateClaimsTheCoinsOnceAndTheOwnerCannot)
{
    BuyThePassInTheSecondDevicesTeam();
    std::vector<TeamChatSeasonPassElement*> notes = Notes();
    ASSERT_EQ(notes.size(), 1u) << "the owner sees its own note";
    EXPECT_FALSE(notes[0]->canClaim());
    EXPECT_FALSE(ClaimShown(*notes[0]));

    Launch(2);
    notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    ASSERT_TRUE(notes[0]->canClaim());
    EXPECT_TRUE(ClaimShown(*notes[0]));
    const int coins = Profile::instance().player().coins;
    game().Tap("ClaimButton");
    game().Wait(5);
    EXPECT_EQ(Profile::instance().player().coins, coins + TeamChatSeasonPassElement::COINS_PER_CLAIM)
        << "paid at the claim";
    EXPECT_FALSE(notes[0]->canClaim());

    Restart();
    notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FALSE(notes[0]->canClaim()) << "claimed once";
    EXPECT_EQ(Profile::instance().player().coins, coins + TeamChatSeasonPassElement::COINS_PER_CLAIM);
}

// Killed while the coins fly and before the claim reached the server: the coins and the claim were saved as one, and
// the server takes the claim once after the restart.
TEST_F(SeasonPassTeamGift, AKillWhileTheCoinsFlyKeepsThemAndTheClaimOnce)
{
    BuyThePassInTheSecondDevicesTeam();
    Launch(2);
    ASSERT_EQ(Notes().size(), 1u);
    const int coins = Profile::instance().player().coins;
    game().ScriptReply("update/season_pass_claim", server::InProcessTransport::ScriptedReply{.isSilent = true});
    game().Tap("ClaimButton");
    game().ScriptReply("update/season_pass_claim", std::nullopt);
    Restart();
    EXPECT_EQ(Profile::instance().player().coins, coins + TeamChatSeasonPassElement::COINS_PER_CLAIM);
    const std::vector<TeamChatSeasonPassElement*> notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FALSE(notes[0]->canClaim());
    game().WaitFor("the claim to be taken", [] { return Profile::instance().teamResults().answers.empty(); });
    EXPECT_EQ(Profile::instance().player().coins, coins + TeamChatSeasonPassElement::COINS_PER_CLAIM);
    EXPECT_EQ(Profile::instance().teamResults().giftsClaimed, 1);
    server::Database db(m_world.path() / "server.db");
    EXPECT_EQ(db.Number("SELECT received FROM team_chat WHERE msg_type = 'season_pass'"), 1);
}

// The marking waits in the save of the pass: a kill before the server took it neither loses the mates' coins nor
// posts them twice.
TEST_F(SeasonPassTeamGift, AMarkingCutOffByAKillIsSentAgainAndLeavesOneNote)
{
    JoinTheSecondDevicesTeam();
    game().ScriptReply("update/season_pass", server::InProcessTransport::ScriptedReply{.isSilent = true});
    SeasonPassManager::instance().OnPurchaseSeasonPass(false);
    game().Wait(1);
    game().ScriptReply("update/season_pass", std::nullopt);
    Restart();
    EXPECT_TRUE(SeasonPassManager::instance().HasPremiumPass());
    game().WaitFor("the marking to be taken", [] { return Profile::instance().teamResults().gifts.empty(); });
    Restart();
    game().Wait(3);
    server::Database db(m_world.path() / "server.db");
    EXPECT_EQ(db.Number("SELECT count(*) FROM season_passes"), 1);
    EXPECT_EQ(db.Number("SELECT count(*) FROM team_chat WHERE msg_type = 'season_pass'"), 1);
    Launch(2);
    EXPECT_EQ(Notes().size(), 1u);
}

TEST_F(SeasonPassTeamGift, AMateWhoJoinedAfterThePurchaseHasNothingToClaim)
{
    BuyThePassInTheSecondDevicesTeam();
    const int team = TeamsManager::teamId();
    m_now = m_now.AddHours(1);
    Launch(3);
    ASSERT_TRUE(std::get<0>(Join(team)));
    const std::vector<TeamChatSeasonPassElement*> notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FALSE(notes[0]->canClaim());
    EXPECT_FALSE(ClaimShown(*notes[0]));
}

} // namespace
} // namespace rummage
