// Only the star tournament's screen, the colouring page's screen and the chain sale's popup take in the player of a
// team chest mission: a card of their kinds leads there, by the home panel's own way, while the feature runs, and back
// from there is home. Every other card is a plain view, whose tap leaves the player on the chest, though its feature
// runs; so does a leading card of levels, of a feature that has stopped, or finished.
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "base/Clock.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Input.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/tournaments/star/StarTournamentManager.h"
#include "features/missions/MissionKinds.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "home/HomePanel.h"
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
    /// Where the card leads; empty for a view.
    std::string window;
    /// Of the mission's 50.
    int progress = 0;
};

/// Whether the feature of a view's mission runs, so that its card would have somewhere to lead: its side button
/// takes a tap.
bool Runs(std::string_view control)
{
    return HomePanel::instance().LeadsSomewhere(control);
}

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

/// The middle of the first card, in the canvas.
Vec2 CardMiddle(Driver& game)
{
    const std::vector<Object*> cards = game.FindVisible("MissionCard01");
    return cards.empty() ? Vec2(-1) : cards.front()->Get<RectTransform>()->worldRect().center();
}

/// Whether a finger there presses the card, as a button.
bool PressesTheCard(Driver& game)
{
    const Object* control = Input::ControlAt(CardMiddle(game));
    return control && control->name() == "MissionCard01";
}

/// A finger on the middle of the first card, whether or not anything there takes it.
void TapTheCard(Driver& game)
{
    game.TapAt(Display::CanvasToPixel(CardMiddle(game)));
}

TEST_F(TeamChestWays, OnlyTheKindsThatTheirWindowsTakeInLeadThereAndEveryOtherCardIsAViewThoughItsFeatureRuns)
{
    const auto runs = [](std::string_view control) { return [control] { return Runs(control); }; };
    const struct {
        Way way;
        /// For a view: that its feature runs, so that the card would have a window to lead to.
        std::function<bool()> runs;
    } cases[] = {
        {{STAR_TOURNAMENT_PERSONAL_REWARD, Json::Object({{"starTournament.enabled", true}}), TUESDAY,
            "starTournamentScreen"}},
        {{COLLECT_COLORING_BUCKETS, Json::Object({{"coloringEvent.enabled", true}}), TUESDAY, "coloringPageScreen"}},
        {{COLLECT_COLORING_COLORS, Json::Object({{"coloringEvent.enabled", true}}), TUESDAY, "coloringPageScreen"}},
        {{CLAIM_CHAIN_SALE_FREE_STEP, Json::Object({{"chainSale.enabled", true}}), TUESDAY, "chainSale"}},
        {{COLLECT_FRUITS, Json::Object({{"juiceBar.enabled", true}}), TUESDAY}, runs("JuiceBarButton")},
        {{COMPLETE_ORDERS, Json::Object({{"juiceBar.enabled", true}}), TUESDAY}, runs("JuiceBarButton")},
        {{BREAK_PINATAS[0], Json::Object({{"pinataParty.enabled", true}}), SATURDAY}, runs("PinataPartyButton")},
        {{BREAK_PINATAS[1], Json::Object({{"pinataParty.enabled", true}}), SATURDAY}, runs("PinataPartyButton")},
        {{BREAK_PINATAS[2], Json::Object({{"pinataParty.enabled", true}}), SATURDAY}, runs("PinataPartyButton")},
        {{MissionKinds::COLLECT_PICTURE_ITEMS, Json::Object({{"pictureEvent.enabled", true}}), TUESDAY},
            runs("PictureEventButton")},
        {{MissionKinds::COLLECT_WEEKLY_ITEMS, Json::Object({{"weeklyChallenge.enabled", true}}), TUESDAY},
            [] { return WeeklyChallengeManager::instance().IsChallengeActive(); }},
        {{COLLECT_WARM_UP_ITEMS, Json::Object({{"warmUpChallenge.enabled", true}}), TUESDAY},
            runs("WarmUpChallengeButton")},
        {{COLLECT_DECORATION_ITEMS, Json::Object({{"decorationExpansionEvent.enabled", true}}), TUESDAY},
            runs("DecorationExpansionEventButton")},
        {{COLLECT_HOLIDAY_ITEMS, Json::Object({{"holidayChallenges.enabled", true}}), TUESDAY},
            runs("HolidayChallengeButton")},
        {{SHARE_INVITE_LINKS, Json::Object({}), TUESDAY}, [] { return InviteFriendsManager::isActive(); }},
    };
    for (const auto& [way, featureRuns] : cases) {
        SCOPED_TRACE(std::string(way.kind));
        const bool leads = !way.window.empty();
        StartWith(way.config, way.now);
        if (!leads) {
            ASSERT_TRUE(featureRuns()) << "its feature runs";
        }
        OpenWith(way.kind);
        game().WaitFor("the card", [&] { return game().IsVisible("MissionCard01/TitleText"); });
        game().Wait(1.5f);
        EXPECT_EQ(game().IsVisible("MissionCard01/Lip"), leads);
        EXPECT_EQ(game().IsVisible("MissionCard01/GoBadge"), leads);
        EXPECT_EQ(PressesTheCard(game()), leads) << "only a card that leads is a button";
        TapTheCard(game());
        if (!leads) {
            game().Wait(2);
            EXPECT_EQ(game().top(), "teamsChest");
            game().Tap("CloseButton");
            continue;
        }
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

TEST_F(TeamChestWays, ACardOfLevelsOfAStoppedFeatureOrFinishedLeavesThePlayerOnTheChest)
{
    const Way views[] = {
        {COLLECT_KEYS, Json::Object({}), TUESDAY, ""},
        {WIN_LEVELS, Json::Object({}), TUESDAY, ""},
        {MissionKinds::COLLECT_ITEMS, Json::Object({}), TUESDAY, ""},
        {STAR_TOURNAMENT_PERSONAL_REWARD, Json::Object({}), TUESDAY, ""},
        {COLLECT_COLORING_COLORS, Json::Object({}), TUESDAY, ""},
        {CLAIM_CHAIN_SALE_FREE_STEP, Json::Object({}), TUESDAY, ""},
        // A finished mission asks for nothing more.
        {COLLECT_COLORING_BUCKETS, Json::Object({{"coloringEvent.enabled", true}}), TUESDAY, "", 50},
    };
    for (const Way& view : views) {
        SCOPED_TRACE(std::string(view.kind));
        StartWith(view.config, view.now);
        OpenWith(view.kind, view.progress);
        game().WaitFor("the card", [&] { return game().IsVisible("MissionCard01/TitleText"); });
        game().Wait(1.5f);
        EXPECT_FALSE(game().IsVisible("MissionCard01/GoBadge"));
        EXPECT_FALSE(PressesTheCard(game()));
        TapTheCard(game());
        game().Wait(2);
        EXPECT_EQ(game().top(), "teamsChest");
        game().Tap("CloseButton");
    }
}

TEST_F(TeamChestWays, ACardWhoseFeatureEndsUnderItStopsLeadingWhenTapped)
{
    StartWith(Json::Object({{"starTournament.enabled", true}}), TUESDAY);
    OpenWith(STAR_TOURNAMENT_PERSONAL_REWARD);
    game().WaitFor("the card", [&] { return game().IsVisible("MissionCard01/GoBadge"); });
    game().Skip(StarTournamentManager::instance().timeRemaining().totalSeconds() + 5);
    game().Tap("MissionCard01");
    game().Wait(2);
    EXPECT_EQ(game().top(), "teamsChest");
    EXPECT_FALSE(game().IsVisible("MissionCard01/GoBadge")) << "the card no longer shows a way that it does not lead";
}

TEST_F(TeamChestWays, TheRequestsOfAWayAreNoPopupsDueAtHome)
{
    StartWith(Json::Object({{"starTournament.enabled", true}, {"chainSale.enabled", true}}), TUESDAY);
    HomePanel& panel = HomePanel::instance();
    const int due = panel.CountAutoPopupsToShow();
    panel.requests().Set("tap", std::string("StarTournamentButton"));
    panel.requests().Set("ShowChainSalePopup", true);
    EXPECT_EQ(panel.CountAutoPopupsToShow(), due);
}

} // namespace
} // namespace rummage
