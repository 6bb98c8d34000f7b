// A team chest mission whose feature has a window leads there from the chest's screen, by the home panel's own way to
// it, while that feature runs; back from there is home. A mission of levels, of a feature that has stopped, or
// finished, leaves the player where they are.
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "base/Clock.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/missions/MissionKinds.h"
#include "profile/passes/ProfileMissions.h"
#include "tests/scenarios/teamchest/TeamChestScenario.h"

namespace rummage {
namespace {

using namespace TeamChestMissionKinds;

const DateTime TUESDAY{2026, 12, 15, 12};
/// Inside the pinata party's weekend, and still in the chest's week.
const DateTime SATURDAY{2026, 12, 19, 12};

struct Way {
    std::string_view kind;
    /// The switches that run its feature.
    Json config;
    DateTime now;
    /// Where the card leads.
    std::string window;
    /// Of the mission's 50.
    int progress = 0;
};

class TeamChestWays : public TeamChestScenario {
protected:
    void SetUp() override
    {
        TeamChestScenario::SetUp();
        // The events that would be locked at the world's level 30, and a sale that runs unless a case runs it.
        for (const auto& [key, value] :
            {std::pair{"chainSale.enabled", Json(false)}, {"coloringEvent.minimumLevel", 20},
                {"decorationExpansionEvent.minimumLevel", 20}, {"pinataParty.minimumLevel", 20}})
            m_config.Set(key, value);
        m_base = m_config;
    }

    /// A player who founded a team a run ago, started anew at `now` with `config`, idle at home.
    void StartWith(const Json& config, DateTime now)
    {
        m_config = m_base;
        m_config.SetAll(config);
        m_now = now;
        if (!m_founded) {
            Launch(1);
            ASSERT_EQ(Create("Wayfinders", false), 200);
            m_founded = true;
        }
        Launch(1);
        UntilChestKnown();
        Profile::instance().teams().showedTeamChestTutorial = true;
        game().Home();
    }

    /// Puts the mission on the board's first card and opens the chest's screen by its button.
    void OpenWith(std::string_view kind, int progress = 0)
    {
        ProfileMissions& board = Profile::instance().missions();
        board.activeMissions[0] = Mission{
            .type = std::string(kind), .amount = 50, .keysReward = 5, .difficulty = MissionDifficulty::NORMAL};
        board.currentAmountProgress[0] = board.lastAmountProgress[0] = progress;
        game().Tap("TeamsChestButton");
        game().Until("teamsChest");
    }

    /// The world's switches, before a case's own.
    Json m_base;
    bool m_founded = false;
};

/// Whether the window on top is still coming in: a popup appearing, or a screen fading in.
bool Settling()
{
    const Popup* popup = PopupManager::instance().GetCurrentPopup();
    if (popup)
        return PopupManager::instance().showing() && popup->displayState() == Popup::DisplayState::APPEARING;
    return Fader::IsAlive() && Fader::instance().isActive();
}

TEST_F(TeamChestWays, AMissionLeadsToItsFeaturesWindowWhileItRunsAndBackLeadsHome)
{
    const Way ways[] = {
        {COLLECT_FRUITS, Json::Object({{"juiceBar.enabled", true}}), TUESDAY, "juiceBarScreen"},
        {COMPLETE_ORDERS, Json::Object({{"juiceBar.enabled", true}}), TUESDAY, "juiceBarScreen"},
        {STAR_TOURNAMENT_PERSONAL_REWARD, Json::Object({{"starTournament.enabled", true}}), TUESDAY,
            "starTournamentScreen"},
        {BREAK_PINATAS[1], Json::Object({{"pinataParty.enabled", true}}), SATURDAY, "pinataPartyScreen"},
        {MissionKinds::COLLECT_PICTURE_ITEMS, Json::Object({{"pictureEvent.enabled", true}}), TUESDAY,
            "pictureEventScreen"},
        {MissionKinds::COLLECT_WEEKLY_ITEMS, Json::Object({{"weeklyChallenge.enabled", true}}), TUESDAY,
            "weeklyChallengeTiers"},
        {COLLECT_WARM_UP_ITEMS, Json::Object({{"warmUpChallenge.enabled", true}}), TUESDAY, "warmUpChallengeSnowPopup"},
        {COLLECT_COLORING_BUCKETS, Json::Object({{"coloringEvent.enabled", true}}), TUESDAY, "coloringPageScreen"},
        {COLLECT_DECORATION_ITEMS, Json::Object({{"decorationExpansionEvent.enabled", true}}), TUESDAY,
            "decorationExpansionEventScreen"},
        {COLLECT_HOLIDAY_ITEMS, Json::Object({{"holidayChallenges.enabled", true}}), TUESDAY, "holidayChallengeScreen"},
        {SHARE_INVITE_LINKS, Json::Object({}), TUESDAY, "inviteFriendsScreen"},
        {CLAIM_CHAIN_SALE_FREE_STEP, Json::Object({{"chainSale.enabled", true}}), TUESDAY, "chainSale"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.kind));
        StartWith(way.config, way.now);
        OpenWith(way.kind);
        game().WaitFor("the card", [&] { return game().IsVisible("MissionCard01/GoBadge"); });
        game().Tap("MissionCard01");
        game().Until(way.window);
        // Home opens the chain sale by itself, not as from its button.
        if (way.kind == CLAIM_CHAIN_SALE_FREE_STEP) {
            EXPECT_FALSE(PopupManager::instance().GetCurrentPopup()->shownParams().Get<bool>("isFromMapIcon", true));
        }
        // A first visit may explain the window first, and a leave may offer something, which the back key puts away
        // too.
        game().WaitFor("the way back", [&] {
            if (game().top() != way.window && ScreenManager::instance().currentScreenName() != way.window)
                return !Settling();
            if (!Settling())
                game().Back();
            return false;
        });
        EXPECT_EQ(ScreenManager::instance().currentScreenName(), "mainScreen");
    }
}

TEST_F(TeamChestWays, AMissionOfLevelsOfAStoppedFeatureOrFinishedLeavesThePlayerOnTheChest)
{
    const Way views[] = {
        {COLLECT_KEYS, Json::Object({}), TUESDAY, ""},
        {WIN_LEVELS, Json::Object({}), TUESDAY, ""},
        {MissionKinds::COLLECT_ITEMS, Json::Object({}), TUESDAY, ""},
        {COLLECT_FRUITS, Json::Object({{"juiceBar.enabled", false}}), TUESDAY, ""},
        {BREAK_PINATAS[0], Json::Object({{"pinataParty.enabled", true}}), TUESDAY, ""},
        {CLAIM_CHAIN_SALE_FREE_STEP, Json::Object({}), TUESDAY, ""},
        // A finished mission asks for nothing more.
        {COLLECT_FRUITS, Json::Object({{"juiceBar.enabled", true}}), TUESDAY, "", 50},
    };
    for (const Way& view : views) {
        SCOPED_TRACE(std::string(view.kind));
        StartWith(view.config, view.now);
        OpenWith(view.kind, view.progress);
        game().WaitFor("the card", [&] { return game().IsVisible("MissionCard01/TitleText"); });
        game().Wait(1.5f);
        EXPECT_FALSE(game().IsVisible("MissionCard01/GoBadge"));
        game().Tap("MissionCard01");
        game().Wait(2);
        EXPECT_EQ(game().top(), "teamsChest");
        game().Tap("CloseButton");
    }
}

TEST_F(TeamChestWays, ACardWhoseFeatureEndsUnderItStopsLeadingWhenTapped)
{
    StartWith(Json::Object({{"juiceBar.enabled", true}}), TUESDAY);
    OpenWith(COLLECT_FRUITS);
    game().WaitFor("the card", [&] { return game().IsVisible("MissionCard01/GoBadge"); });
    game().Skip((JuiceBarManager::entry().endTime - Clock::utcNow()).totalSeconds() + 5);
    game().Tap("MissionCard01");
    game().Wait(2);
    EXPECT_EQ(game().top(), "teamsChest");
    EXPECT_FALSE(game().IsVisible("MissionCard01/GoBadge")) << "the card no longer shows a way that it does not lead";
}

} // namespace
} // namespace rummage
