// Sorts the player into segments and keeps them in the profile, where the rest of the game reads them.
// The modules above tell it what the player does; those calls are static and need only the profile.
#pragma once

#include "base/managers/ManagerBase.h"
#include "config/SegmentTypes.h"
#include "engine/core/Event.h"
#include "segmentation/SkillModel.h"

#include <span>
#include <string>
#include <string_view>

namespace rummage {

struct StorePayout;

class SegmentationManager : public ManagerBase, public SkillModel, public Singleton<SegmentationManager> {
public:
    static constexpr int MAX_RANDOM_GROUP_ID = 10;
    static constexpr int MAX_RANDOM_SUB_GROUP_ID = 10;

    // The values of "segmentation.playerCategory".
    static constexpr std::string_view PLAYER_CATEGORY_NON_PAYER = "non-payer";
    static constexpr std::string_view PLAYER_CATEGORY_MINNOW = "minnow";
    static constexpr std::string_view PLAYER_CATEGORY_DOLPHIN = "dolphin";
    static constexpr std::string_view PLAYER_CATEGORY_WHALE = "whale";

    // Each is raised with the new value, once it is saved.
    static inline Event<SourceSegment> OnSourceSegmentChanged;
    static inline Event<SkillSegment> OnSkillSegmentChanged;
    static inline Event<SpendSegment> OnSpendSegmentChanged;
    static inline Event<VipSegment> OnVipSegmentChanged;
    static inline Event<HabitSegment> OnHabitSegmentChanged;
    static inline Event<UserPredictionPayer> OnUserPredictionPayerChanged;
    static inline Event<EngagementSegment> OnEngagementSegmentChanged;
    static inline Event<int> OnRandomGroupIdentifierChanged;

    void Init() override;

    /// Call it before the saved level advances.
    static void OnLevelVictory(const LevelAttempt& attempt);
    /// An attempt has ended in a loss.
    static void OnLevelQuit(const LevelAttempt& attempt);
    /// A store purchase of a product with these payouts has succeeded.
    static void OnPurchaseComplete(std::span<const StorePayout> payouts);
    static void OnWebShopPurchasesCompleted(float totalPrice);
    static void OnRewardedVideoDismissedEvent(bool completed);

    /// In the store and the web shop together.
    static int totalPurchaseCount();

    static void SetSourceSegment(SourceSegment segment);
    static void SetHabitSegment(HabitSegment segment);
    static void SetEngagementSegment(EngagementSegment segment);
    static void SetPredictionPayer(UserPredictionPayer payer);
    static void SetLocalSpendSegments(SpendSegment segment);
    static void SetLocalVipSegments(VipSegment segment);
    static void SetRandomGroupIdentifier(int id);
    static void SetRandomSubGroupIdentifier(int id);

    /// Draws each random group identifier that is still 0.
    static void TryGenerateRandomGroupID();
    /// Forgets the source, engagement and payer segments and the random group, and works them out again.
    static void Reset();

    /// Takes the segments from the server's texts in the profile. Throws, after applying the rest, if one is unknown.
    static void ApplyHabitsChangesFromServer();
};

} // namespace rummage
