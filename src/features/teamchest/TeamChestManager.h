// The weekly team chest: while a window of the server runs, the members of a team find keys on their boards and earn
// them by missions, and the team's keys open three chests along its goal. When the window ends, each member takes
// the chests that the team reached and a gift by its rank among the members. The server gives the window and the
// keys; the player's own part (which chests are paid, the missions, what the screen last showed) is in the teams
// entry of the profile.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "features/teamchest/TeamChestRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage {

class Json;
class Level;
class ProfileTeams;
struct ServerReply;

/// LOCKED, OFFLINE and NONE are ours; the others are the numbers that the team chest's callers know.
enum class TeamChestEventStatus { LOCKED = 0, ACTIVE = 1, COLLECTABLE = 2, OFFLINE = 3, ON_HOLD = 4, NONE = 5 };

class TeamChestManager : public TimedFeatureManager<TeamChestEventStatus>, public Singleton<TeamChestManager> {
public:
    static constexpr std::string_view SCREEN = "teamsChest";
    static constexpr std::string_view START_POPUP = "teamChestStarted";
    /// Chests along the team's goal.
    static constexpr int CHESTS = 3;
    /// Key counts that a board may carry: 0 to 6, each with a weight of the configuration.
    static constexpr int KEY_COUNTS = 7;
    /// The server's answers.
    static constexpr int NOT_IN_TEAM = 466;
    static constexpr int NO_AVAILABLE_CHEST = 469;

    /// After every reply of the server that changed what the screen shows.
    Event<> OnDataChanged;

    TeamChestManager() : TimedFeatureManager("teamChest") { }
    void Init() override;

    // Status
    bool IsTeamChestActive() const { return status() == Status::ACTIVE; }
    /// Keys lie on boards while the chest runs and the player has met the week's chest.
    bool CanCollectItems() const;
    /// The chest of the window that runs, as last read; none before the first reply or without a team.
    const std::optional<TeamChestResponse>& currentChestStatusWithoutMembers() const { return m_current; }
    /// The chest whose rewards are being paid: the ended one while COLLECTABLE, else the one that runs.
    const TeamChestResponse* chestToShow() const;
    /// Until the end of the window that runs; zero without one.
    TimeSpan timeRemaining() const override;
    bool initialized() const { return m_initialized; }

    // The level
    /// Draws a key count by the weights "teamChest.keysCountWeight0" to "6"; 0 when none is above 0. Kept as
    /// `generatedKeysCount`.
    int GeneratesKeysCountForLevel();
    int generatedKeysCount = 0;
    /// Keys collected in the level in play.
    int teamChestKeyCollectCount() const { return m_teamChestKeyCollectCount; }
    void OnTeamChestKeyCollected();
    void ResetLevelCounters() { m_teamChestKeyCollectCount = 0; }
    /// Sends a result of the chest's game mode, whose stars are keys, and counts the keys for the missions.
    void SendData(int level, int score, int keys, bool fromLevel);
    /// "levelKeysCollected" and "levelTotalKeys" while the chest runs.
    void AddLevelAnalytics(Json& parameters) const;

    // The server
    /// Asks for the status of the team's chest, while it is unlocked.
    void TeamChestStatus(Callback<bool> callback);

    // Rewards
    /// Chests of `chest` that its keys have reached, 0 to 3.
    static int ReachedChests(const TeamChestResponse& chest);
    /// The keys at which chest `number` (1 to 3) opens.
    static int ChestThreshold(const TeamChestResponse& chest, int number);
    /// The table of the next chest reached and not paid, if any.
    std::optional<std::string> PendingChestReward() const;
    /// The table of the player's gift by rank, once the chest has ended, if it is due.
    std::optional<std::string> PendingRankGift() const;
    /// The chest reward or the gift by rank is there to take.
    bool atLeastOneRewardAvailable() const { return PendingChestReward() || PendingRankGift(); }
    /// Records the next chest as paid, before the grant saves.
    void MarkChestPaid();
    void MarkRankGiftPaid();

    // The home screen
    /// Takes the start popup's turn once a chest event, and saves; false in the run that joined the team.
    bool HandleMoveToPopup();
    bool IsGoingToShowStartPopup() const;
    /// The screen is due: new missions, a finished mission not yet shown, or a reward to take. Records nothing.
    bool HandleMoveToScreen() const;
    /// Keys that team mates' notes gave the player since the last swipe home.
    int keysClaimedInChat = 0;
    /// A mate's key has been claimed from the chat.
    void OnKeyClaimedInChat();
    /// The screen has shown the keys and the missions as they are.
    void MarkShown();

    static ProfileTeams& saved();

private:
    bool isReadyToUnlock() const override { return hasReachedUnlockLevel() && isEnabled(); }
    bool isRefreshDue() const override;
    void RefreshOnline(bool force) override;
    void Lock() override;
    Status DeriveStatus() const;
    /// A member whose team's window is unknown or has ended.
    bool needsData() const;

    void OnStatusReply(const ServerReply& reply);
    void AskForHistory(int64_t endTime);
    void OnHistoryReply(const ServerReply& reply);
    /// Whether the window that ended at the saved end has been paid in full.
    bool isEndedChestPaid() const;
    void FinishEndedChest();
    void StartNewWeek(const TeamChestResponse& chest);
    void RefreshMissionsIfDue();
    void OnJoined();
    void OnLeaved();
    void ReportChest(std::string_view action, int number) const;

    std::optional<TeamChestResponse> m_current;
    std::optional<TeamChestResponse> m_ended;
    bool m_isAsking = false;
    bool m_joinedThisRun = false;
    int m_teamChestKeyCollectCount = 0;
    /// When the status was last asked for because a window has ended; the device's seconds of play.
    double m_lastAskTime = -1;
};

} // namespace rummage
