/*
 * Keeps the season missions running: when to draw them, what may be drawn and what happens when
 * one is finished. Init loads the pools and only then connects the sources of progress, so a
 * failed load leaves the manager idle. Steps from MissionCounting and from the weekly and picture
 * events meet in CountWhileActive, which passes them on while a pass is active. A draw fills the
 * slots one by one, and DrawPasses looks at the slots already filled to keep the set varied. The
 * next draw's instant lives in the profile's season record, whose end time must be set before the
 * instant is worked out.
 */
#include "features/passes/missions/SeasonPassMissionsManager.h"

#include "base/Clock.h"
#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/missions/MissionKinds.h"
#include "features/passes/missions/SeasonPassMissionKinds.h"
#include "features/passes/season/SeasonPassManager.h"
#include "profile/core/ProfileProgress.h"
#include "profile/passes/ProfilePasses.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <utility>

namespace rummage {
namespace {

using Difficulty = SeasonPassMissionDifficulty;

constexpr std::array<std::pair<std::string_view, Difficulty>, 3> POOLS{
    {{"easyPool", Difficulty::EASY}, {"mediumPool", Difficulty::MEDIUM}, {"hardPool", Difficulty::HARD}}};
// NameOf indexes this list with the enum's numeric value, so the order has to follow the enum;
// at() throws for a value beyond the three names.
constexpr std::array<std::string_view, 3> DIFFICULTY_NAMES{"EASY", "MEDIUM", "HARD"};
constexpr std::string_view DEFAULT_ICON = "SeasonPass/SeasonPassMissionsIcon17";

std::string_view NameOf(Difficulty difficulty)
{
    return DIFFICULTY_NAMES.at(static_cast<size_t>(difficulty));
}

SeasonPassManager* ActivePass()
{
    SeasonPassManager* pass = SeasonPassManager::existing();
    return pass && pass->isPassActive() ? pass : nullptr;
}

} // namespace

SeasonPassMissionsManager::SeasonPassMissionsManager() = default;

SeasonPassMissionsManager::~SeasonPassMissionsManager() = default;

ProfileSeasonPassMissions& SeasonPassMissionsManager::board() const
{
    return Profile::instance().seasonPassMissions();
}

void SeasonPassMissionsManager::Init()
{
    // After a failed load nothing below is subscribed and m_initialized is not set here, which
    // RefreshMissionsByTimeIfNeeded checks before it draws.
    const bool loaded
        = JSONUtils::TryLoad(DETAILS_PATH, [this] { ReadPool(JSONUtils::LoadResource(DETAILS_PATH), POOLS); });
    if (!loaded)
        return;
    // The two callbacks differ on purpose of state: steps pass through the check for an active
    // pass, while a broken streak resets its missions whether or not a pass is active.
    m_counting = std::make_unique<MissionCounting>(
        this, [this](const MissionCounting::Steps& steps) { CountWhileActive(steps); }, [this] { BreakStreak(); });
    // This event belongs to an instance, so the weekly manager must exist before this Init for its
    // items to count. The picture event below is static and needs no instance.
    if (WeeklyChallengeManager* weekly = WeeklyChallengeManager::existing()) {
        weekly->OnWeeklyItemsCollected.Subscribe(this, [this](int amount) {
            CountWhileActive({{MissionKinds::COLLECT_WEEKLY_ITEMS, amount}});
        });
    }
    PictureEventManager::OnPictureItemsCollected.Subscribe(this, [this](int amount) {
        CountWhileActive({{MissionKinds::COLLECT_PICTURE_ITEMS, amount}});
    });
    m_initialized = true;
    // A saved streak of 0 means that the wins behind an unfinished win-in-a-row mission no longer
    // stand, so its progress is dropped at start too, not just when BreakStreak is called.
    if (Profile::instance().progress().winInARow == 0)
        ResetUnfinished(MissionKinds::WIN_IN_A_ROW);
    // Raised last, so that listeners find the pools loaded and the manager initialized.
    MissionBoards::OnLoaded.Raise();
}

bool SeasonPassMissionsManager::IsKnownKind(const std::string& kind) const
{
    return FindSeasonPassMissionKind(kind) != nullptr;
}

// The schedule of draws

TimeSpan SeasonPassMissionsManager::TimeRemaining() const
{
    if (!Clock::isReady())
        return TimeSpan::ZERO;
    return std::max(Profile::instance().seasonPass().resetTimeOfSeasonPassMissions - Clock::utcNow(), TimeSpan::ZERO);
}

// Steps back from the season's end to the earliest instant on that grid still later than now. With
// 24-hour steps, an end on day 10 at 12:00 and now on day 8 at 15:00, it goes from day 10 to day 9
// at 12:00 and stops, since day 8 at 12:00 has passed. If the season has already ended, the loop
// does not run and the result is the end itself.
void SeasonPassMissionsManager::CalcNextResetTimeForMissions()
{
    const SeasonPassManager* pass = SeasonPassManager::existing();
    if (!pass || !pass->isUnlocked())
        return;
    ProfileSeasonPass& season = Profile::instance().seasonPass();
    const DateTime now = Clock::utcNow();
    const TimeSpan step = TimeSpan::FromMilliseconds(SeasonPassManager::DURATION_TIME_FOR_MISSIONS);
    DateTime next = season.endTime;
    while (next - step > now)
        next -= step;
    season.resetTimeOfSeasonPassMissions = next;
}

void SeasonPassMissionsManager::RefreshMissionsByTimeIfNeeded()
{
    if (!m_initialized || !ActivePass() || !Clock::isReady())
        return;
    // DateTime::MIN stands for no draw planned. Without that check it would count as long overdue
    // and cause a draw at once.
    const DateTime due = Profile::instance().seasonPass().resetTimeOfSeasonPassMissions;
    if (due == DateTime::MIN || Clock::utcNow() < due)
        return;
    ResetAndStartAllMissions();
    OnMissionsRefreshRequested.Raise(true);
}

// Each difficulty owns a fixed pair of slots: easy 0 and 1, medium 2 and 3, hard 4 and 5, so the
// second medium mission gets 1 * 2 + 1 = 3. A mission is started before the next one is drawn,
// because DrawPasses can take account of it only once it sits in its slot.
void SeasonPassMissionsManager::ResetAndStartAllMissions()
{
    CalcNextResetTimeForMissions();
    ResetAllMissions(true);
    for (const Difficulty difficulty : {Difficulty::EASY, Difficulty::MEDIUM, Difficulty::HARD}) {
        for (int n = 0; n < MISSIONS_PER_DIFFICULTY; ++n) {
            const int slot = static_cast<int>(difficulty) * MISSIONS_PER_DIFFICULTY + n;
            StartNewMission(slot, GetNewMission(difficulty));
            ReportActionEvent("start", mission(slot));
        }
    }
}

// Drawing

bool SeasonPassMissionsManager::IsMissionAvailable(const SeasonPassMission& mission) const
{
    const SeasonPassMissionKind* kind = FindSeasonPassMissionKind(mission.name);
    return kind && kind->GetMissionRequirement(mission);
}

// A category missing from `counts` counts as 0. For "Levels", with a cap of 2, one active mission
// lets another in and two do not. A category without a cap, the empty one included, is refused,
// which leaves such missions to the later filters of DrawPasses.
bool SeasonPassMissionsManager::CanAddMissionType(const std::map<std::string, int>& counts, const std::string& type)
{
    static const std::map<std::string, int, std::less<>> caps{{"Streak", MAX_STREAK_MISSIONS},
        {"Levels", MAX_LEVELS_MISSIONS}, {"Boosters", MAX_BOOSTERS_MISSIONS}, {"General", MAX_GENERAL_MISSIONS},
        {"ItemsCollection", MAX_ITEMS_COLLECTION_MISSIONS}};
    const auto cap = caps.find(type);
    if (cap == caps.end())
        return false;
    const auto count = counts.find(type);
    return (count == counts.end() ? 0 : count->second) < cap->second;
}

// Returns four filters from strict to loose: the first asks for a positive weight, an available
// kind not yet on the board and room under the category's cap; the second drops the cap, the third
// keeps just the weight, and the last accepts anything. They hold copies of the kinds and counts,
// so they stay usable after this call but describe the board as it was then.
std::vector<SeasonPassMissionsManager::DrawPass> SeasonPassMissionsManager::DrawPasses() const
{
    std::map<std::string, int> categories;
    std::vector<std::string> kinds;
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (isEmpty(slot))
            continue;
        kinds.push_back(mission(slot).name);
        if (!mission(slot).type.empty())
            ++categories[mission(slot).type];
    }
    const auto isNew
        = [kinds](const SeasonPassMission& record) { return std::ranges::find(kinds, record.name) == kinds.end(); };
    const auto isFit = [this, isNew](const SeasonPassMission& record) {
        return record.weight > 0 && IsMissionAvailable(record) && isNew(record);
    };
    return {
        [isFit, categories](
            const SeasonPassMission& record) { return isFit(record) && CanAddMissionType(categories, record.type); },
        isFit,
        [](const SeasonPassMission& record) { return record.weight > 0; },
        [](const SeasonPassMission&) { return true; },
    };
}

void SeasonPassMissionsManager::LogNoMission(Difficulty difficulty) const
{
    Log::Error(
        "[SeasonPass][SeasonPassMissionsManager] No mission exists in the pool for difficulty {}.", NameOf(difficulty));
}

// Counting and awards

void SeasonPassMissionsManager::CountWhileActive(const MissionCounting::Steps& steps)
{
    // Steps that arrive without an active pass are dropped, not kept for later.
    if (ActivePass())
        Count(steps);
}

void SeasonPassMissionsManager::BreakStreak()
{
    ResetUnfinished(MissionKinds::WIN_IN_A_ROW);
}

void SeasonPassMissionsManager::OnMissionFinished(int slot, int previousProgress)
{
    const SeasonPassMission& finished = mission(slot);
    // Granted at once: the save that finishes the mission also holds its tokens, so a kill loses neither.
    if (SeasonPassManager* pass = SeasonPassManager::existing())
        pass->AddTokens(finished.keysReward);
    ReportActionEvent("ended", finished);
    // Holds one notice until the main screen takes it: if two missions finish before that, both
    // pay their tokens but just the first is announced. The end value is the mission's amount, so
    // a step from 3 to 7 on a mission of 5 is shown as 3 to 5.
    if (!m_pendingCompletedMissionProgressNotification)
        m_pendingCompletedMissionProgressNotification = {finished, previousProgress, finished.amount};
}

std::optional<SeasonPassMissionsManager::MissionProgressNotificationData>
SeasonPassMissionsManager::TryConsumeCompletedMissionProgressNotification()
{
    return std::exchange(m_pendingCompletedMissionProgressNotification, std::nullopt);
}

// Texts

std::string SeasonPassMissionsManager::GetMissionIconPath(std::string_view iconName)
{
    return iconName.empty() ? std::string(DEFAULT_ICON) : fmt::format("SeasonPass/{}", iconName);
}

std::string SeasonPassMissionsManager::ToString(const SeasonPassMission& mission)
{
    return fmt::format("{}, {}, {}, {}, {}, {}, {}", mission.name, mission.type, mission.amount,
        mission.conditionAmount, NameOf(mission.difficulty), mission.keysReward, mission.weight);
}

void SeasonPassMissionsManager::AddReportParameters(Json& parameters) const
{
    const SeasonPassManager* pass = SeasonPassManager::existing();
    // The index is raised to at least 0, so that a negative one does not reach the reports.
    parameters.Set("seasonPassTier", pass ? std::max(pass->CurrentTierIndex(), 0) : 0);
    parameters.Set("missionSource", "seasonPass");
}

} // namespace rummage
