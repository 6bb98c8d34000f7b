// The collectibles album: which album runs by the server's clock, the cards that packs and wild cards draw and the
// player claims, the packs that wait to be opened, the rewards of complete sets and of the whole album, and the
// album's tiers. An album is played at most twice; the cards start over for the second round.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "features/album/AlbumCatalogue.h"
#include "profile/records/Reward.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class ProfileCollection;
struct PendingAlbumReward;

enum class CollectionStatus {
    LOCKED = 0,     ///< Switched off, or below the unlock level.
    ACTIVE = 1,     ///< An album runs.
    NON_ACTIVE = 2, ///< Unlocked, with the clock, between albums.
    OFFLINE = 3,    ///< Unlocked, without the clock.
};

/// The five tints of a set, by its colour index.
enum class AlbumColor { BASE, SHADOW, HIGHLIGHT, STITCH_BASE, STITCH_SHADOW };

class CollectionManager : public TimedFeatureManager<CollectionStatus>, public Singleton<CollectionManager> {
public:
    /// A pack or wild card waiting in the queue, with the source of its claim.
    using UnclaimedSetData = PendingAlbumReward;

    static constexpr std::string_view COLORS_PATH = "JSON/Collectibles/Colors.json";
    /// How often, on the device's clock, an album is looked for while none runs.
    static constexpr TimeSpan UPDATE_CALCULATE_INTERVAL = TimeSpan::FromSeconds(1);
    static constexpr int TIER_RANGE_MIN = 1;
    static constexpr int TIER_RANGE_MAX = 5;
    /// The source of the pack that the start popup gives.
    static constexpr std::string_view FREE_PACK_SOURCE = "freePack";

    /// A new album has become the one being played.
    static inline Event<> OnEventStarted;
    /// The album being played has ended; its cards are gone.
    static inline Event<> OnEventEnded;
    static inline Event<> OnCardsClaimed;
    static inline Event<> OnCollectionTierInc;

    /// What the odds test counted.
    struct CardPackProbabilityTestResult {
        std::string packId;
        int iterations = 0;
        int totalCards = 0;
        std::map<int, int> rarityCounts; ///< By rarity, 1 to 5.

        int GetRarityCount(int rarity) const;
        /// 0 while nothing was drawn.
        float GetRarityProbability(int rarity) const;
    };

    CollectionManager();

    void Init() override;
    static ProfileCollection& entry();

    // Switches and status

    /// "collectibles.isActive".
    bool isEnabled() const override;
    bool isActive() const { return isEnabled(); }
    /// An album runs.
    bool isEventStarted() const { return status() == Status::ACTIVE; }
    /// The reward kind of the pack that each album tier gives: "collectibles.freeCards".
    Reward::Type freeCards() const;
    DateTime startDate() const override;
    DateTime endDate() const override;
    /// Of the running album, by the server's clock; zero without one.
    TimeSpan timeRemaining() const override;

    // The catalogue

    const AlbumCatalogue& catalogue() const { return m_catalogue; }
    /// The album being played, or null.
    const CardsCollection* currentCollection() const;
    /// In the running album.
    const CardsSet* FindSet(int setId) const;
    const Card* FindCard(int cardId) const;
    /// White for an index outside the lists.
    Color GetColor(AlbumColor which, const CardsSet& set) const;

    // The player's album

    /// The profile holds the card, whatever its count.
    bool Owns(int cardId) const;
    /// Cards of the running album that the profile holds.
    int OwnedCardCount() const;
    bool IsSetComplete(const CardsSet& set) const;
    std::vector<const CardsSet*> GetCompletedSets() const;
    std::vector<const CardsSet*> GetUncompletedSets() const;
    /// In set order; the home screen celebrates the first.
    std::vector<const CardsSet*> GetCompletedSetsWithUnclaimedReward() const;
    /// Cached until cards are claimed, a set is paid, the album or its tier changes, or the profile is restored.
    bool HasCompletedSetsWithUnclaimedReward();
    /// One roll of the set's table, to show and then grant as it is.
    std::vector<Reward> RollSetReward(const CardsSet& set) const;
    /// Grants `rewards` as the set's and marks the set paid, in one save.
    void ClaimSetReward(const CardsSet& set, const std::vector<Reward>& rewards);
    /// Every card of the album is held, in tier 0 or 1.
    bool HasCompletedCollectionTierWithUnclaimedReward() const;
    /// The table of the album's reward in the current tier; empty without an album.
    std::string tierRewardId() const;
    /// Counts the album's reward as claimed; the second round begins after the first. The caller saves, with the
    /// claim of the reward itself.
    void IncEventTier();
    bool NeedToShowIntroPopup() const;
    void MarkIntroPopupShown();
    /// Empties the album entry, tutorials too.
    void HardResetCurrentEvent();
    bool HasUnclaimedDuplicateShopReward() const;
    /// "collectibles" with the action.
    void ReportCollectiblesActionEvent(std::string_view action) const;

    // Packs and wild cards

    /// The pack that a reward kind opens, "cardPackX2" to "cardPackX5"; empty for any other kind.
    static std::string PackIdOf(Reward::Type type);
    /// The rarity that a wild card kind gives; 1 for any other kind.
    static int RarityOf(Reward::Type type);
    /// Queues one pack or wild card to be opened at home, and saves.
    void GiveCardPack(Reward::Type type, std::string source);
    /// The album runs and something waits in the queue.
    bool HandlePacksReward() const;
    /// The oldest of the queue, which stays there until ClaimQueued; none when it is empty.
    std::optional<PendingAlbumReward> GetUnclaimedRewardPack() const;
    /// The cards of one pack, owned ones first, new ones last. Nothing is claimed.
    std::vector<Card> DistributeCards(std::string_view packId);
    /// A missing card of that rarity, else of the nearest below and then above; a duplicate once the album is full.
    /// None while no album runs.
    std::optional<Card> DistributeUniqueCard(int rarity);
    /// Adds the cards to the album, reports them, and saves.
    void ClaimCards(const std::vector<Card>& cards, const std::string& rewardSource, bool isWild, bool withEvent);
    /// ClaimCards for the oldest of the queue, which leaves it in the same save.
    void ClaimQueued(const std::vector<Card>& cards, bool isWild);
    /// Draws and claims one pack or wild card at once, with no window; nothing while no album runs.
    void GrantNow(Reward::Type type, const std::string& rewardSource);
    /// The chance that a pack with no new card after `streak` such packs gets one.
    static float GetBoostChance(int streak);
    /// Draws without claiming; the draws move the count of packs without a new card as real packs would.
    CardPackProbabilityTestResult RunCardPackProbabilityTest(std::string_view packId, int iterations);

private:
    using Pool = std::map<int, std::vector<Card>>;

    void Lock() override;
    bool waitsWhileLocked() const override { return false; }
    bool isReadyToUnlock() const override { return hasReachedUnlockLevel(); }
    bool isRefreshDue() const override { return true; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;

    void LoadColors();
    void CalculateCurrentEvent();
    void TakeStoredAlbum();
    void EndAlbum();
    void StartAlbum(const CardsCollection& album);
    void QueueFreePackAgain();
    void ForgetSetsAnswer() { m_setsAnswer.reset(); }

    Pool CreateCardsPool() const;
    int GetRandomTier(const CardsPack& pack) const;
    std::optional<Card> GetRandomCard(const std::vector<Card>& cards, const std::vector<int>& excluded) const;
    std::optional<Card> GetRandomCardFromAnyTier(const Pool& pool, const std::vector<int>& excluded) const;
    std::optional<Card> FirstMissing(const Pool& pool, int rarity) const;
    void Help(std::vector<Card>& cards);
    void ReportPackOpen(const std::vector<Card>& cards, const std::string& rewardSource, bool isWild) const;
    /// One copy more of the card in the profile.
    void ClaimCard(const Card& card);

    AlbumCatalogue m_catalogue;
    std::map<AlbumColor, std::vector<Color>> m_colors;
    std::optional<int> m_current; ///< The id of the album being played.
    DateTime m_lastCalculate = DateTime::MIN;
    std::optional<bool> m_setsAnswer;
};

} // namespace rummage
