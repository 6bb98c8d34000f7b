// Deals the card sets of one mix-and-match window: nine cards a purchase, drawn from the catalogue of the player's
// habit segment and kept only when their cheapest allowed pick and their whole value fall within the segment's
// bounds. The draws are seeded from the window and the set's number, so a window always deals the same sets.
#pragma once

#include "config/SegmentTypes.h"
#include "profile/records/Reward.h"
#include "profile/sales/ProfileMixAndMatchSale.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rummage {

class Json;

class MixAndMatchSaleSetGenrator {
public:
    using SetItem = MixAndMatchSetItem;

    /// One reward type of a segment's catalogue.
    struct SetItemData {
        float singleItemValue = 0; ///< In the sale's price unit, for one.
        int minimumAmount = 0;
        int maximumAmount = 0;
        bool isTenDivider = false; ///< Amounts are whole tens.
        bool must = false;         ///< In every set.
    };

    /// The range within which the cheapest allowed pick must be worth.
    struct LowerBounds {
        float minLowerBound = 0;
        float maxLowerBound = 0;
    };

    struct Bounds {
        int upperBound = 0; ///< The most that a whole set may be worth.
        LowerBounds lowerBounds;
    };

    /// The catalogue of one habit segment, in the order of the file.
    struct SaleSetData {
        Bounds bounds;
        std::vector<std::pair<Reward::Type, SetItemData>> itemsData;

        const SetItemData* Find(Reward::Type type) const;
    };

    static constexpr std::string_view PATH = "JSON/MixAndMatch.json";
    static constexpr int MAX_NUMBER_OF_SET_GENERETION_TRIES = 1500;
    static constexpr int NUM_OF_ITEMS_IN_SET = 9;

    /// One set for each purchase that the window allows, for the window whose `startDateID` is `saleId`. None when
    /// the file or the player's segment is missing.
    static std::vector<std::vector<SetItem>> GenerateSets(const std::string& saleId);

    /// The seed of set `index` of a window: the text of the window's id and the index, read as a number. Ids of the
    /// later days of a month give numbers past 32 bits from the tenth set on, which are kept whole.
    static int64_t SeedOf(const std::string& saleId, int index);

    /// Reads one segment's catalogue and bounds.
    static SaleSetData ReadSaleSetData(const Json& node);
    /// A set drawn with `seed` from `data`, or the default set after too many sets out of bounds. Leaves the shared
    /// generator's sequence as it was.
    static std::vector<SetItem> GetRewardsSet(
        int64_t seed, const SaleSetData& data, const std::vector<std::pair<Reward::Type, int>>& defaultSet);
    /// One card of `type`, of a drawn amount.
    static SetItem GetRandomQuantitySetItem(Reward::Type type, const SetItemData& data);
    /// Its cheapest pick of "mixAndMatchSale.minimumItemForPurchase" cards and its whole value lie within `bounds`.
    static bool IsSetValid(const std::vector<SetItem>& set, const Bounds& bounds);
    /// The default set priced by `data`; a type that `data` lacks is left out.
    static std::vector<SetItem> GetDefaultSet(
        const SaleSetData& data, const std::vector<std::pair<Reward::Type, int>>& defaultSet);
};

} // namespace rummage
