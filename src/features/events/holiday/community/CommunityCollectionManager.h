// The community collection: while it runs, every player's won levels add community items to a sum that the game
// server keeps over all players. The sum climbs through seven global tiers, and each completed tier pays the player
// the personal chest that the player's own count in it earned. The last week before the end only shows the result.
#pragma once

#include "backend/EventCheck.h"
#include "backend/TimedFeatureManager.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "features/events/holiday/community/CommunityCollectionRecords.h"
#include "profile/records/Reward.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace rummage {

class ProfileCommunityCollection;

enum class CommunityCollectionStatus { LOCKED = 0, ACTIVE = 1, DONE = 2, OVER = 3, OFFLINE = 4 };

class CommunityCollectionManager : public TimedFeatureManager<CommunityCollectionStatus>,
                                   public Singleton<CommunityCollectionManager> {
public:
    /// How a global tier was settled on the player's screen.
    enum TierStatus { AVAILABLE = 0, REACHED = 1, MISSED = 2 };

    static constexpr int MAX_TIERS = 7;
    static constexpr int MAX_PERSONAL_TIERS = 5;
    /// Items that each global tier adds to the sum, on top of the tiers before it.
    static constexpr std::array<int, MAX_TIERS> GLOBALS_TARGETS{
        9'000'000, 9'000'000, 11'000'000, 14'000'000, 17'000'000, 20'000'000, 20'000'000};
    /// By global tier: the personal counts from which each of the five chests is held.
    static constexpr std::array<std::array<int, MAX_PERSONAL_TIERS>, MAX_TIERS> PERSONAL_TARGETS{
        {{0, 5, 25, 75, 100}, {0, 5, 25, 100, 140}, {0, 5, 30, 90, 125}, {0, 5, 35, 100, 130}, {0, 10, 40, 110, 140},
            {0, 10, 45, 125, 170}, {0, 10, 45, 130, 180}}};
    /// Days before the end in which nothing more is collected.
    static constexpr int GRACE_DAYS = 7;
    /// Seconds between two asks for the sum once one is known.
    static constexpr float CHECK_SUM_DURATION = 61;
    /// Seconds between two comparisons of the move to the screen.
    static constexpr float CHECK_MOVE_TO_SCREEN_DURATION = 3;
    static constexpr const char* REWARD_NAME = "communityCollectionPrizeTier{0}Chest{1}";
    /// The event screen's name, which its window takes as it opens: under it the status does not turn OVER.
    static constexpr const char* SCREEN_OBJECT = "communityCollectionScreen";

    /// Raised whenever the current event's data is (re)loaded.
    static inline Event<> OnEventLoaded;

    CommunityCollectionManager() : TimedFeatureManager("communityCollection") { }

    void Init() override;
    /// The configured level as the profile counts it, from 0.
    int minimumLevel() const { return unlockLevel() - 1; }
    /// Enabled, and the saved level has reached `minimumLevel`.
    bool isUnlocked() const override;
    /// The configured window (UTC); the smallest date when it is missing or unreadable.
    DateTime startTime() const;
    DateTime endTime() const;
    /// Until the grace period of the player's event, while ACTIVE or DONE; zero otherwise.
    TimeSpan timeRemaining() const override;
    /// Locked, but the configured window runs by the server's clock.
    bool shouldShowButtonLocked() const;
    /// A sum has come from the server in this run.
    bool didGotDetailsFromServer() const { return m_didGotDetailsFromServer; }

    // The level

    /// Boards carry community items: ACTIVE, and the start popup was handed out.
    bool CanCollectItems() const;
    /// Draws the community items of the board being made.
    int GeneratesItemsCountForLevel();
    void OnItemCollect() { ++m_currencyCollectCount; }
    int currencyCollectCount() const { return m_currencyCollectCount; }
    void setCurrencyCollectCount(int count) { m_currencyCollectCount = count; }
    int currencyGeneratedCount() const { return m_currencyGeneratedCount; }
    void setCurrencyGeneratedCount(int count) { m_currencyGeneratedCount = count; }
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;
    /// The picture of the holiday challenge's item that the boards last carried; its counters show it while this runs.
    const std::string& currentItemId() const { return m_currentItemId; }
    void setCurrentItemId(std::string id) { m_currentItemId = std::move(id); }

    // Tiers and progress. `useSavedProgress` takes the values last shown to the player, else the live ones.

    /// The live sum over all players.
    int currentGlobalCurrency() const { return m_currentGlobalCurrency; }
    /// Stores a sum from the server, which marks it received and due to be counted up on the screen.
    void setCurrentGlobalCurrency(int sum);
    bool needRefreshForIncrementNum() const { return m_needRefreshForIncrementNum; }
    void setNeedRefreshForIncrementNum(bool value) { m_needRefreshForIncrementNum = value; }
    /// 0 to 7: the global tiers that the sum has completed.
    int GetTierByGlobalCurrency(bool useSavedProgress) const;
    /// 1 to 5: the personal chest held, by the thresholds of the saved global tier.
    int GetPersonalChestTierByPersonalCurrency(bool useSavedProgress) const;
    /// The last global tier is still to be settled.
    bool IsAnyTierAvailable() const;
    /// 0 to 1 of the way to the next chest.
    float PersonalProgressPrecent() const;
    /// 0 to 1 of the way through the live global tier; 0 once all are complete.
    float GlobalProgressPrecent() const;
    /// Closes the saved global tier after its chest: personal counts to 0, the saved sum to the live one. Without
    /// `save`, the caller's next save holds it, as the save that grants the chest does.
    void FinishGlobalTier(bool save = true);
    /// A tier was finished through its chest, so the screen's checkpoint pass does not report it again.
    bool didFinishedGlobalTier = false;

    // Rewards

    /// The chest held in the saved or the live tier.
    std::vector<Reward> GetRewards(bool useSavedProgress) const;
    /// Chest 1 to 5 of the live tier.
    std::vector<Reward> GetRewardsByPeronalChest(int personalChestNum) const;
    /// The reward id of that chest in that global tier, both counted from 1.
    static std::string RewardId(int tierNumber, int chest);
    /// "beginner" to "diamond" for chests 1 to 5, else "none".
    static const char* RankName(int chest);

    // The home panel

    /// True at most once an event, when the start popup is to be shown.
    bool HandleStartPopup();
    /// True when the player has not yet seen a tier or chest that the live counts reached.
    bool HandleMoveToScreen();

    /// Sends "community". `globalTier` -1 takes the saved tier.
    void ReportActionEvent(const std::string& action, int globalTier, bool is_currentTier) const;

    // The game server

    /// A panel that asks may be gone before the answer comes, and then is not called.
    using PlayersCallback = Callback<bool, const std::vector<GameLeaderboardsHolidayEntryResponse>&>;
    using TeamsCallback = Callback<bool, const std::vector<GameLeaderboardsHolidayTeamsEntryResponse>&>;
    /// The players ranked by community items, those of the player's country when `is_local`.
    void GameLeaderboardsPlayers(PlayersCallback callback, bool is_local);
    void GameLeaderboardsTeams(TeamsCallback callback);
    /// Asks for the sum when it is due: always until one has come, then once every CHECK_SUM_DURATION.
    void GameLeaderboardsSum();
    /// The app-open reply's share: the sum, when it carries one.
    void ReadAppOpen(const Json& data);

private:
    bool isReadyToUnlock() const override { return isUnlocked(); }
    bool forcesRefreshOnUnlock() const override { return true; }
    /// It unlocks by itself once the level is reached, as well as through TryToUnlock.
    bool waitsWhileLocked() const override { return false; }
    bool isRefreshDue() const override { return true; }
    /// `force` looks at the event at once.
    void RefreshOnline(bool force) override;
    void Update() override;
    void OnProfileRestored(bool success) override;
    void OnVictory(Level& level);
    void OnAddingPersonalCurrency(int amount);
    void CheckEvent();
    void TryStartNewEvent();
    void EndCurrentEvent();
    Status DeriveStatus() const;
    bool IsEventScreenOpen() const;
    static ProfileCommunityCollection& saved();

    EventCheck m_eventCheck;
    float m_checkSumTimer = 0;
    float m_checkMoveToScreenTimer = 0;
    bool m_didGotDetailsFromServer = false;
    bool m_needRefreshForIncrementNum = false;
    int m_currencyCollectCount = 0;
    int m_currencyGeneratedCount = 0;
    int m_currentGlobalCurrency = 0;
    std::string m_currentItemId;
};

} // namespace rummage
