// The chest's missions that other features' acts count: shares of the invitation link, begun on the invitations'
// screen, and the chain sale's free first step, taken in its popup. Each is drawn only while its feature can give it,
// is counted by taps, and pays its keys to the team once, across kills.
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "engine/io/Files.h"
#include "features/sales/offers/chain/ChainSaleManager.h"
#include "features/sales/offers/chain/ChainSalePopup.h"
#include "profile/account/ProfileServer.h"
#include "profile/passes/ProfileMissions.h"
#include "profile/sales/ProfileOfferSales.h"
#include "tests/scenarios/storesales/SaleScenario.h"
#include "tests/scenarios/teamchest/TeamChestScenario.h"

#include <fmt/core.h>

#include <optional>

namespace rummage {
namespace {

using namespace TeamChestMissionKinds;
using Difficulty = MissionDifficulty;

class TeamChestFeatureMissions : public TeamChestScenario {
protected:
    void SetUp() override
    {
        TeamChestScenario::SetUp();
        // Over the banner ad the sales' side holds four buttons, and the chain sale's would be the fifth.
        m_config.Set("ads.banners.showOnMainScreen", false);
    }

    /// A player who founded `team` a run ago, whose normal mission of the day is `normal`, a record of the pool, and
    /// whose others lie far off.
    void FoundWithNormalMission(const char* team, std::string_view normal)
    {
        FoundWithMissions(team,
            fmt::format(R"({{"normal": [{}],
                "hard": [{{"type": "win_x_levels", "amount": 5, "keysReward": 10, "weight": 1.0}}],
                "veryHard": [{{"type": "earn_x_stars", "amount": 50, "keysReward": 20, "weight": 1.0}}]}})",
                normal)
                .c_str());
    }

    /// Home, past the chest's announcement and whatever else opens there first.
    void ClearHome()
    {
        game().Home();
        game().WaitFor("home", [&] {
            if (game().top() != "mainScreen" && game().CanTap("CloseButton"))
                game().Tap("CloseButton");
            return game().top() == "mainScreen";
        });
    }

    void OpenInvitations()
    {
        ClearHome();
        TapWhenThere(game(), "SettingsButton");
        game().Until("settings");
        TapWhenThere(game(), "InviteFriendsButton");
        game().Until("inviteFriendsScreen");
    }

    /// Starts a share of the player's link, and waits for the screen to take taps again.
    void Share()
    {
        TapWhenThere(game(), "InviteButton");
        game().WaitFor(
            "the share", [&] { return game().top() == "inviteFriendsScreen" && game().CanTap("InviteButton"); });
    }

    void OpenChainSale()
    {
        ClearHome();
        TapWhenThere(game(), "ChainSaleButton");
        game().Until("chainSale");
    }

    /// Waits for the popup's sequence of a collected step to end.
    void UntilChainSaleIdle()
    {
        game().WaitFor("the chain's sequence", [] {
            const auto* popup = PopupManager::instance().GetPopup<ChainSalePopup>("chainSale");
            return popup && popup->state() == ChainSalePopup::State::IDLE;
        });
    }

    /// The steps that the chain sale has said were collected.
    int m_chainStepsCollected = 0;
};

/// On an empty board, with none of this week's missions before, the kind that a draw of `difficulty` gives now.
std::string Drawn(Difficulty difficulty)
{
    MissionsManager& missions = MissionsManager::instance();
    missions.ResetAllMissions(false);
    missions.ClearWeek();
    return missions.GetNewMission(difficulty).type;
}

TEST_F(TeamChestFeatureMissions, EachKindIsDrawnWhileItsFeatureCanGiveItAndNotOtherwise)
{
    // Each kind has a pool of its own, where a level's win of no weight stands in when it may not be drawn.
    SetMissions(R"({
        "normal": [{"type": "share_x_invite_links", "amount": 1, "keysReward": 4, "weight": 1.0},
            {"type": "win_x_levels", "amount": 3, "keysReward": 5, "weight": 0.0}],
        "hard": [{"type": "claim_chain_sale_free_step", "amount": 1, "keysReward": 4, "weight": 1.0},
            {"type": "win_x_levels", "amount": 6, "keysReward": 10, "weight": 0.0}],
        "veryHard": [{"type": "earn_x_stars", "amount": 20, "keysReward": 18, "weight": 1.0}]
    })");
    // The player is at level 30: past the invitations' level (10) and the chain sale's (30). The driver's first day
    // lies in the chain sale "keysOfWinter", until 2026-12-21 11:00; the next runs from 2026-12-23 11:00.
    Launch(1);
    ClearHome();
    ASSERT_EQ(ChainSaleManager::instance().status(), ChainSaleStatus::ACTIVE);

    ProfileServer& invitations = Profile::instance().server();
    ProfileChainSale& chain = Profile::instance().chainSale();
    const struct {
        const char* state;
        std::function<void()> set;
        bool isShareDrawn;
        bool isFreeStepDrawn;
    } cases[] = {
        {"both run, nothing taken", [] {}, true, true},
        {"nine friends rewarded", [&] { invitations.totalAffiliated = 9; }, true, true},
        {"ten friends rewarded: the invitations are over", [&] { invitations.totalAffiliated = 10; }, false, true},
        {"the invitations above the player's level",
            [] { Config::instance().SetValue("inviteFriends.minimumLevel", 31); }, false, true},
        {"the free step taken", [&] { chain.itemsCollected = 1; }, true, false},
        {"every step taken", [&] { chain.itemsCollected = 5; }, true, false},
        {"the chain sale switched off", [] { Config::instance().SetValue("chainSale.enabled", false); }, true, false},
        {"between two chain sales", [&] { SkipTo(game(), DateTime(2026, 12, 22, 12, 0, 0)); }, true, false},
        {"the next chain sale, nothing taken", [&] { SkipTo(game(), DateTime(2026, 12, 23, 12, 0, 0)); }, true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.state);
        invitations.totalAffiliated = 0;
        Config::instance().SetValue("inviteFriends.minimumLevel", 10);
        Config::instance().SetValue("chainSale.enabled", true);
        chain.itemsCollected = 0;
        test.set();
        game().Wait(1);
        EXPECT_EQ(Drawn(Difficulty::NORMAL), test.isShareDrawn ? SHARE_INVITE_LINKS : WIN_LEVELS);
        EXPECT_EQ(Drawn(Difficulty::HARD), test.isFreeStepDrawn ? CLAIM_CHAIN_SALE_FREE_STEP : WIN_LEVELS);
    }
}

TEST_F(TeamChestFeatureMissions, SharesOfTheInvitationLinkFinishTheirMissionAcrossAKillAndPayItsKeysOnce)
{
    FoundWithNormalMission(
        "Sharers", R"({"type": "share_x_invite_links", "amount": 2, "keysReward": 4, "weight": 1.0})");
    ASSERT_EQ(Missions().mission(0).type, SHARE_INVITE_LINKS);
    EXPECT_EQ(Missions().TitleOf(0), "Share your invite link 2 times");

    // Without the player's own code, which the server fails to give, there is no link, and so no share.
    OpenInvitations();
    Profile::instance().server().affiliateId.clear();
    game().ScriptReply("affiliate/me", server::InProcessTransport::ScriptedReply{.status = 500});
    TapWhenThere(game(), "InviteButton");
    game().Until("serverResponse");
    EXPECT_EQ(Missions().progress(0), 0);
    game().ScriptReply("affiliate/me", std::nullopt);
    game().Back();
    game().Until("inviteFriendsScreen");

    // The first share fetches the code first; it counts, and the count outlives a kill.
    Share();
    EXPECT_FALSE(Profile::instance().server().affiliateId.empty());
    EXPECT_EQ(Missions().progress(0), 1);
    Restart();
    EXPECT_EQ(Missions().progress(0), 1);
    EXPECT_EQ(KeysFromMissions(), 0);

    UntilChestKnown();
    OpenInvitations();
    Share();
    EXPECT_TRUE(Missions().DidFinishedMission(0));
    EXPECT_EQ(KeysFromMissions(), 4);
    EXPECT_EQ(Missions().progress(1), 0) << "a share is no win";

    // The server has the keys: after a kill the team's chest reads them back, and a further share pays nothing.
    Restart();
    UntilChestKnown();
    game().WaitFor("the team's keys", [] { return TeamKeys() == 4; });
    OpenInvitations();
    Share();
    EXPECT_EQ(Missions().progress(0), 2);
    EXPECT_EQ(KeysFromMissions(), 4);
    Restart();
    UntilChestKnown();
    game().WaitFor("the team's keys", [] { return TeamKeys() >= 0; });
    EXPECT_EQ(TeamKeys(), 4);
}

TEST_F(TeamChestFeatureMissions, TheChainSalesFreeFirstStepFinishesItsMissionAndPaysItsKeysOnce)
{
    FoundWithNormalMission(
        "Chain Gang", R"({"type": "claim_chain_sale_free_step", "amount": 1, "keysReward": 4, "weight": 1.0})");
    ASSERT_EQ(Missions().mission(0).type, CLAIM_CHAIN_SALE_FREE_STEP);
    EXPECT_EQ(Missions().TitleOf(0), "Take the free Treasure Chain gift");
    ChainSaleManager::OnItemCollected.Subscribe(this, [this](int steps) { m_chainStepsCollected += steps; });

    OpenChainSale();
    TapWhenThere(game(), "ChainSaleElement01/PriceButton");
    game().WaitFor("the free step", [] { return ChainSaleManager::instance().itemsCollected() == 1; });
    EXPECT_EQ(m_chainStepsCollected, 1);
    EXPECT_TRUE(Missions().DidFinishedMission(0));
    EXPECT_EQ(KeysFromMissions(), 4);

    // A bought step is collected too, and counts for nothing more.
    UntilChainSaleIdle();
    Buy(game(), "ChainSaleElement02/PriceButton");
    EXPECT_EQ(ChainSaleManager::instance().itemsCollected(), 2);
    EXPECT_EQ(m_chainStepsCollected, 2);
    EXPECT_EQ(Missions().progress(0), 1);
    EXPECT_EQ(KeysFromMissions(), 4);

    Restart();
    UntilChestKnown();
    game().WaitFor("the team's keys", [] { return TeamKeys() == 4; });
    EXPECT_EQ(KeysFromMissions(), 4);
    EXPECT_TRUE(Missions().DidFinishedMission(0));
}

TEST_F(TeamChestFeatureMissions, AKillRightAfterTheFreeStepIsSavedKeepsItsMissionCountedAndItsKeysOnTheirWay)
{
    FoundWithNormalMission(
        "Kept Links", R"({"type": "claim_chain_sale_free_step", "amount": 1, "keysReward": 4, "weight": 1.0})");
    ASSERT_EQ(Missions().mission(0).type, CLAIM_CHAIN_SALE_FREE_STEP);
    OpenChainSale();
    game().WaitFor("the free step", [&] { return game().CanTap("ChainSaleElement01/PriceButton"); });

    // The file as the first save that holds the step wrote it: what a kill in the frame of the tap would leave.
    const std::filesystem::path file = game().dataDir() / Profile::ENCRYPTED_FILE_NAME;
    std::optional<std::string> firstWithTheStep;
    Tracked watch;
    Profile::instance().OnPostSave.Subscribe(watch, [&](bool written) {
        if (written && !firstWithTheStep && Profile::instance().chainSale().itemsCollected == 1)
            firstWithTheStep = Files::ReadAt(file);
    });
    game().Tap("ChainSaleElement01/PriceButton");
    ASSERT_TRUE(firstWithTheStep.has_value()) << "the tap saved the step in its frame";
    EXPECT_EQ(Json::Parse(Profile::DecryptData(*firstWithTheStep))["teamResults"]["chestKeys"].asLong(), 4)
        << "the mission's keys are owed to the team in the same save";
    Files::WriteAt(file, *firstWithTheStep);
    Restart();

    EXPECT_EQ(Profile::instance().chainSale().itemsCollected, 1);
    EXPECT_EQ(Missions().progress(0), 1) << "the step was saved without its mission";
    EXPECT_TRUE(Missions().DidFinishedMission(0));
    EXPECT_EQ(KeysFromMissions(), 4);
    UntilChestKnown();
    game().WaitFor("the team's keys", [] { return TeamKeys() == 4; });
    Restart();
    UntilChestKnown();
    game().WaitFor("the team's keys", [] { return TeamKeys() >= 0; });
    EXPECT_EQ(TeamKeys(), 4) << "paid once";
}

TEST_F(TeamChestFeatureMissions, AStepBoughtAfterAFreeStepThatTheChestMissedDoesNotStandInForIt)
{
    FoundWithNormalMission(
        "Late Links", R"({"type": "claim_chain_sale_free_step", "amount": 1, "keysReward": 4, "weight": 1.0})");
    ASSERT_EQ(Missions().mission(0).type, CLAIM_CHAIN_SALE_FREE_STEP);

    // The free step is taken while the chest is off, which counts nothing; back on, the day's missions stay.
    Config::instance().SetValue("teamChest.enabled", false);
    game().WaitFor("the chest off", [] { return !Chest().IsTeamChestActive(); });
    OpenChainSale();
    TapWhenThere(game(), "ChainSaleElement01/PriceButton");
    game().WaitFor("the free step", [] { return ChainSaleManager::instance().itemsCollected() == 1; });
    UntilChainSaleIdle();
    EXPECT_EQ(Missions().progress(0), 0);
    Config::instance().SetValue("teamChest.enabled", true);
    UntilChestKnown();
    ASSERT_EQ(Missions().mission(0).type, CLAIM_CHAIN_SALE_FREE_STEP);

    // The next step is bought: it is no free step, and the mission waits for the next sale's.
    Buy(game(), "ChainSaleElement02/PriceButton");
    EXPECT_EQ(ChainSaleManager::instance().itemsCollected(), 2);
    EXPECT_EQ(Missions().progress(0), 0);
    EXPECT_EQ(KeysFromMissions(), 0);
}

} // namespace
} // namespace rummage
