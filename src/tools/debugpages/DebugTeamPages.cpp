/*
 * Builds the debug pages for the team chest, the team league, team membership and the teams sale.
 * Chest mission edits go to the mission board in the profile, whose three slots are addressed by
 * the same index in its mission and progress arrays. Keys, wins and league changes are instead
 * sent through the managers, and the buttons for them do nothing without an active chest or a
 * team. The small helpers at the top answer those two questions and turn a missing chest, mission
 * or mission type into "-" or null, which the pages then handle.
 */
#include "tools/debugpages/DebugTeamPages.h"

#include "app/windows/PopupManager.h"
#include "backend/server/ServerManager.h"
#include "base/Utils.h"
#include "engine/values/Strings.h"
#include "features/teamchest/MissionsManager.h"
#include "features/teamchest/TeamChestManager.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/sale/TeamsSaleManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/passes/ProfileMissions.h"
#include "profile/social/ProfileTeams.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugpages/common/DebugClockJump.h"
#include "tools/debugpages/common/DebugMissionPicker.h"
#include "tools/debugpages/common/DebugSavedRows.h"

#include <fmt/core.h>

namespace rummage {
namespace {

// Leagues are numbered from 1, so the buttons cover 1 to 6 and send exactly the number they show.
constexpr int LEAGUES = 6;
// The first entry also marks the top row of its button group, so a smaller amount added in front
// takes over that role without further changes.
constexpr int CHEST_KEYS[] = {1, 10, 100};
/// What "Complete all missions" writes: past any mission's amount.
constexpr int COMPLETE_PROGRESS = 32767;
constexpr int WINS[] = {10, 100, 1000};

// An id of 0 means that the player has no team; ResetToken relies on this when it sets the id to
// 0.
bool IsInTeam()
{
    return TeamsManager::teamId() != 0;
}

bool IsChestActive()
{
    return TeamChestManager::instance().IsTeamChestActive();
}

ProfileMissions& Board()
{
    return Profile::instance().missions();
}

/// The slot's mission while the chest runs and the slot holds one.
const Mission* ActiveMission(int slot)
{
    // The slot is looked up before the chest is checked, so it must be a valid index even while no
    // chest runs. The result points into the board itself: callers do not own it, and it shows
    // later changes to that slot.
    const Mission& mission = Board().activeMissions.at(static_cast<size_t>(slot));
    return IsChestActive() && !mission.type.empty() ? &mission : nullptr;
}

// Returns null for a type that has no registered details, so callers must test the result. Using
// find avoids adding an empty entry for an unknown type.
const MissionsDetailsBase* DetailsOf(const Mission& mission)
{
    const auto& kinds = MissionsManager::instance().missionTypesToDetails();
    const auto found = kinds.find(mission.type);
    return found == kinds.end() ? nullptr : found->second;
}

// Takes a plain function pointer, so only lambdas without captures can be passed. The function is
// called only when the chest is active and its status is present; otherwise the text is "-".
std::string ChestNumber(int (*field)(const TeamChestResponse&))
{
    const auto& chest = TeamChestManager::instance().currentChestStatusWithoutMembers();
    return IsChestActive() && chest ? std::to_string(field(*chest)) : std::string("-");
}

} // namespace

// Team chest

void DebugTeamChestPopup::CreateControls(Object& parent)
{
    // The text is worked out once, while the page is being built, so these two numbers do not
    // follow later changes by themselves.
    DebugLabelControl::Create(parent, "Current total Chest Target",
        {.text = ChestNumber([](const TeamChestResponse& chest) { return chest.chest_goal; }), .isTop = true});
    DebugLabelControl::Create(parent, "Current total Keys Collected",
        {.text = ChestNumber([](const TeamChestResponse& chest) { return chest.chest_collected; }), .isBottom = true});
    DebugSpacerControl::Create(parent);
    CreateKeyRows(parent);
    DebugSpacerControl::Create(parent);
    CreateProgressRows(parent);
    DebugSpacerControl::Create(parent);
    DebugButtonControl::Create(
        parent, "Complete all missions",
        [] {
            // Fills the progress of all slots at once, whether or not they hold a mission. Unlike
            // the progress rows, it leaves lastAmountProgress as it was.
            Board().currentAmountProgress.fill(COMPLETE_PROGRESS);
            Profile::Save();
        },
        true, true);
    m_toggleGroupNormal = CreateMissionChoice(parent, 0, "Current normal mission");
    m_toggleGroupHard = CreateMissionChoice(parent, 1, "Current hard mission");
    m_toggleGroupVeryHard = CreateMissionChoice(parent, 2, "Current very hard mission");
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Missions Weights");
    CreateWeightRows(parent);
}

void DebugTeamChestPopup::CreateKeyRows(Object& parent)
{
    for (const int keys : CHEST_KEYS) {
        DebugButtonControl::Create(
            parent, fmt::format("Team Chest Keys +{}", keys),
            [this, keys] {
                // Checked at the press and not at creation, since the chest may start or end while
                // the page is open. Without an active chest the press has no effect and shows no
                // toast.
                if (!IsChestActive())
                    return;
                ShowToast(keys == 1 ? "Added 1 key" : fmt::format("Added {} key", keys));
                TeamChestManager::instance().SendData(Profile::instance().progress().savedLevel, 1, keys, true);
            },
            keys == CHEST_KEYS[0], false);
    }
    DebugButtonControl::Create(
        parent, "Show Team Chest Started UI", [] { PopupManager::instance().Show(TeamChestManager::START_POPUP); });
    ProfileTeams& teams = Profile::instance().teams();
    DebugButtonControl::Create(parent, "Reset Tutorial Popup", [&teams] {
        teams.showedTeamChestTutorial = false;
        Profile::Save();
    });
    DebugButtonControl::Create(
        parent, "Reset FTUE Help",
        [&teams] {
            teams.showedFTUEHelp = false;
            Profile::Save();
        },
        false, true);
}

// One row per slot, in the order normal, hard, very hard; the titles and the board's arrays share
// this index.
void DebugTeamChestPopup::CreateProgressRows(Object& parent)
{
    static constexpr const char* TITLES[]
        = {"Normal Mission Progress", "Hard Mission Progress", "Very Hard Mission Progress"};
    for (int slot = 0; slot < 3; ++slot) {
        // Looked up once per build, because the row's upper limit is fixed when it is created. A
        // mission with an amount of 20 allows values up to 20, and a slot without an active
        // mission gets a limit of 0.
        const Mission* mission = ActiveMission(slot);
        const auto index = static_cast<size_t>(slot);
        DebugValueControl::Create(
            parent, TITLES[slot], [index] { return Board().currentAmountProgress[index]; },
            [index](int value) {
                // Both values are set together, so the edited number leaves no difference between
                // the last and the current progress.
                Board().currentAmountProgress[index] = Board().lastAmountProgress[index] = value;
                Profile::Save();
            },
            {.maxValue = mission ? mission->amount : 0, .isTop = slot == 0, .isBottom = slot == 2});
    }
}

// Lets the tester put a mission from the pool into one slot. The slot number doubles as the
// mission difficulty, so 0, 1 and 2 must stay in step with the order of that enum. The returned
// control is what the page keeps for each slot.
DebugToggleGroupControl* DebugTeamChestPopup::CreateMissionChoice(Object& parent, int slot, const std::string& header)
{
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, header);
    MissionsManager& missions = MissionsManager::instance();
    const auto index = static_cast<size_t>(slot);
    const DebugTextChoice choice
        = DebugMissionPicker<Mission>::Create(parent, missions.pool(), static_cast<MissionDifficulty>(slot),
            {.text =
                    [](const Mission& mission) {
                        // A mission without details is still listed, under its raw type, but the
                        // check in mayStart turns it down because it has no requirement to ask
                        // about.
                        const MissionsDetailsBase* details = DetailsOf(mission);
                        const std::string title
                            = details ? Utils::ToTitleCase(details->GetTitleText(mission)) : mission.type;
                        // The condition amount wins when it is set. An amount of 15 with a
                        // condition amount of 3 shows 3 after the title; with a condition amount
                        // of 0 it shows 15.
                        return fmt::format(
                            "{} : {}", title, mission.conditionAmount != 0 ? mission.conditionAmount : mission.amount);
                    },
                .selected = [slot] { return ActiveMission(slot); },
                .mayStart =
                    [](const Mission& mission) {
                        const MissionsDetailsBase* details = DetailsOf(mission);
                        return details && details->GetMissionRequirement(mission);
                    },
                .start =
                    [this, index, slot, &missions](const Mission& mission) {
                        // The slot is emptied and its progress zeroed before the new mission
                        // starts, so that the new one does not inherit the old one's count. An
                        // empty type is also what ActiveMission treats as a free slot.
                        Board().activeMissions[index].type.clear();
                        Board().currentAmountProgress[index] = Board().lastAmountProgress[index] = 0;
                        missions.StartNewMission(slot, mission);
                        Refresh();
                    },
                .refused = [this] { ShowToast("The mission is not met the requirements to start!"); }});
    return choice.control();
}

// Gets the values by splitting the mission's own text form at the commas. "Foo,10,0,1,5,20" gives
// the rows "Foo", "Amount,Condition:10,0", "Difficulty:1" and "Keys,Weight:5,20".
void DebugTeamChestPopup::CreateWeightRows(Object& parent)
{
    for (const Mission& mission : MissionsManager::instance().pool()) {
        const std::vector<std::string> parts = Split(MissionsManager::ToString(mission), ',');
        // Entries that do not split into exactly six parts are left out, which keeps the fixed
        // indexes 0 to 5 below within range.
        if (parts.size() != 6)
            continue;
        DebugLabelControl::Create(parent, parts[0], {.isTop = true});
        DebugLabelControl::Create(
            parent, fmt::format("Amount,Condition:{},{}", parts[1], parts[2]), DebugLabelControl::Options{});
        DebugLabelControl::Create(parent, fmt::format("Difficulty:{}", parts[3]), DebugLabelControl::Options{});
        DebugLabelControl::Create(parent, fmt::format("Keys,Weight:{},{}", parts[4], parts[5]), {.isBottom = true});
        DebugSpacerControl::Create(parent);
    }
}

// Team league

void DebugTeamLeaguePopup::CreateControls(Object& parent)
{
    // Runs over indexes because the first and last positions decide which buttons get the top and
    // bottom edges of the group.
    for (size_t i = 0; i < std::size(WINS); ++i) {
        const int wins = WINS[i];
        DebugButtonControl::Create(
            parent, fmt::format("Wins +{}", wins),
            [this, wins] {
                // Without a team the press ends here, before the toast and the server call.
                if (!IsInTeam())
                    return;
                ShowToast(fmt::format("Added {} wins", wins));
                ServerManager::instance().SendDataCheat(wins);
            },
            i == 0, i + 1 == std::size(WINS));
    }
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "Current Team League:",
        [] {
            return IsInTeam() ? std::to_string(TeamsManager::instance().myTeamDetails().team_league) : std::string("-");
        },
        true, true);
    DebugSpacerControl::Create(parent);
    for (int league = 1; league <= LEAGUES; ++league) {
        DebugButtonControl::Create(
            parent, fmt::format("Set to Team League {}", league),
            [this, league] {
                if (!IsInTeam())
                    return;
                ShowToast(fmt::format("Change to league {} request sended to the server", league));
                ServerManager::instance().UpdateLeagueCheat(league);
            },
            league == 1, league == LEAGUES);
    }
}

// Teams

std::string DebugTeamsPopup::ShownToken(const std::string& token)
{
    // Keeps the end of the token, and a short token whole. The size test must come first: the
    // subtraction is unsigned, so for a shorter token it would wrap around and substr would throw.
    return token.size() <= SHOWN_TOKEN_LENGTH ? token : token.substr(token.size() - SHOWN_TOKEN_LENGTH);
}

void DebugTeamsPopup::CreateControls(Object& parent)
{
    DebugButtonControl::Create(
        parent, "Reset Token", [this] { ResetToken(); }, true, true);
    DebugSpacerControl::Create(parent);
    DebugLabelControl::Create(
        parent, "Server", [] { return std::string(ServerManager::isStaging() ? "Staging" : "Live"); }, true);
    DebugLabelControl::Create(parent, "Team ID", [] { return std::to_string(TeamsManager::teamId()); });
    DebugLabelControl::Create(parent, "User ID", [] { return std::to_string(TeamsManager::userLightId()); });
    DebugLabelControl::Create(parent, "Friendly ID", [] { return Profile::instance().server().friendlyId; });
    // Its long press copies what it shows: never the whole token, which is the player's account.
    DebugLabelControl::Create(
        parent, "Token", [] { return ShownToken(Profile::instance().server().token); }, false, true);
    DebugSpacerControl::Create(parent);
    CreateSavedFlagRow(parent, "Farewell popup showed", Profile::instance().teams().didShowedFarewellPopup, true, true);
}

// Drops the player's server identity and asks for a new one. The token, both ids, the team details
// and the chat are cleared before GetToken is called, so nothing from the old team is left when
// the request is made.
void DebugTeamsPopup::ResetToken()
{
    ShowToast("Server's token was reset");
    Profile::instance().server().token.clear();
    TeamsManager& teams = TeamsManager::instance();
    TeamsManager::setTeamId(0);
    TeamsManager::setUserLightId(0);
    teams.setMyTeamDetails({});
    teams.setCurrTeamDetails({});
    teams.ForceOnLeavedTeam();
    teams.CleanAllChat();
    ServerManager::instance().GetToken(true);
    Profile::Save();
}

// Teams sale

void DebugTeamsSalePopup::CreateControls(Object& parent)
{
    // The callbacks keep this reference, so after an event has been recalculated they read the new
    // values from the same profile object.
    ProfileTeamsSale& saved = Profile::instance().teamsSale();
    DebugButtonControl::Create(
        parent, "Reset",
        [this] {
            ShowToast("Teams Sale reset");
            // Recalculates the event and leaves the clock alone, so the sale begins at its own
            // start time.
            TeamsSaleManager::instance().CalculatesNewEvent();
        },
        true, false);
    DebugButtonControl::Create(
        parent, "Start New",
        [this, &saved] {
            ShowToast("Teams Sale Started");
            // Must come before the clock jump, because the start time read there is the one this
            // call has just worked out.
            TeamsSaleManager::instance().CalculatesNewEvent();
            DebugClockJump::StartNewAt(saved.startTime, [this](const std::string& text) { ShowToast(text); });
        },
        false, true);
    DebugSpacerControl::Create(parent);
    CreateSavedFlagRow(parent, "Bronze Offer", saved.purchasedBronzeOffer, true, false);
    CreateSavedFlagRow(parent, "Silver Offer", saved.purchasedSilverOffer, false, false);
    CreateSavedFlagRow(parent, "Gold Offer", saved.purchasedGoldOffer, false, true);
    DebugSpacerControl::Create(parent);
    DebugDateTimeControl::Create(
        parent, "Last Popup Showed", [&saved] { return saved.lastForcePopupShowingTime; },
        [&saved](DateTime time) { saved.lastForcePopupShowingTime = time; }, {.isTop = true, .isBottom = true});
}

} // namespace rummage
