// The juice bar: fruits found in levels fill orders, which pay coins toward reward tiers.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

/// Common, medium and rare.
enum class JuiceBarFruit { FRUIT_1 = 1, FRUIT_2, FRUIT_3 };

enum class JuiceBarTutorialState {
    GENERATE_TUTORIAL_ORDER,
    TAP_ADD_BUTTON,
    BLEND_ANIMATION,
    TAP_BLEND_BUTTON,
    SHOW_ORDER_TUTORIAL_OVERLAY,
    SHOW_SPEED_BONUS_TUTORIAL,
    DONE,
};

enum class OrderTutorialType { NONE, ORDER, SPEED_BONUS };

struct FruitAmount {
    JuiceBarFruit type{};
    int amount = 0;

    void List(Fields& fields);
};

/// The look of one kind of fruit.
struct VisualItemProperties {
    std::string name;
    std::string itemId;
    std::string screenIconPath;
    std::string tumbleIconPath;
    int colorGroup = 0;

    void List(Fields& fields);
};

/// What an order asks and pays.
struct OrderProperties {
    int id = 0;
    int reward = 0;           ///< Coins.
    float speedBonusTime = 0; ///< Minutes.
    float speedBonusChance = 0;
    std::vector<FruitAmount> items;

    void List(Fields& fields);
};

/// An order that has been dealt to a slot.
struct OrderData {
    int index = 0; ///< Its slot.
    OrderProperties properties{};
    OrderTutorialType tutorial{};
    bool isExpiredAnimationShown = false;
    bool isSpeedBonus = false;
    DateTime speedBonusEndTime; ///< Server universal time; unset until the bonus starts.

    bool isTutorial() const { return tutorial != OrderTutorialType::NONE; }
    bool isOrderTutorial() const { return tutorial == OrderTutorialType::ORDER; }
    bool isSpeedBonusTutorial() const { return tutorial == OrderTutorialType::SPEED_BONUS; }
    /// Starts the order's speed bonus, once. Outside the tutorial it needs the server clock.
    bool TryStartSpeedBonus();

    void List(Fields& fields);
};

/// Dates are server universal time.
class ProfileJuiceBar final : public ProfileEntry {
public:
    using FruitCounts = std::map<JuiceBarFruit, int>;
    static constexpr int FRUIT_KINDS = 3;

    Event<> OnProgressChanged;
    Event<const FruitCounts&> OnItemsCollected;
    Event<> OnItemsCollectedChanged;

    JuiceBarTutorialState currentTutorialState{};
    std::string challengeName;
    int ordersCompleted = 0;
    DateTime startTime;
    DateTime lastEventStartTime; ///< An event with this start is not started again.
    DateTime endTime;
    int prizesClaimed = 0;
    bool startPopupShown = false;
    bool endPopupShown = false;
    int lastCountCompleteOrders = 0;
    std::vector<int> tiersGoals;
    std::vector<VisualItemProperties> currentItemSet;    ///< By kind of fruit, from the first.
    std::vector<int> itemsCollected;                     ///< By kind of fruit, from the first; see fruitsHeld.
    std::vector<OrderProperties> orders;                 ///< Waiting for a slot, the next one first.
    std::vector<std::optional<OrderData>> currentOrders; ///< By slot.

    /// Coins earned in the running event.
    int currentProgress() const { return m_currentProgress; }
    void setCurrentProgress(int coins);
    /// The coins that reach the last tier.
    int finalGoal() const;
    /// The count of one kind, which IsFruit; a kind that the file lacked starts at 0.
    int& fruitsHeld(JuiceBarFruit kind);
    /// Adds to the count of one kind, which IsFruit; the count stops at the largest int.
    void AddFruits(JuiceBarFruit kind, int count);
    /// One of the FRUIT_KINDS: a damaged file may name another in an order.
    static bool IsFruit(JuiceBarFruit kind) { return kind >= JuiceBarFruit::FRUIT_1 && kind <= JuiceBarFruit::FRUIT_3; }
    /// Adds the fruits of a won level.
    void UpdateItemsCollected(const FruitCounts& collected);
    /// Clears the running event. The tutorial's state stays.
    void ResetCurrentEvent(bool clearLastEventStartTime);

private:
    void List(Fields& fields) override;

    int m_currentProgress = 0;
};

} // namespace rummage
