/*
 * Turns one window's id into its list of card sets. GenerateSets reads the player's segment from
 * the file, then GetRewardsSet seeds the shared Random for each index, lets DrawValidSet try sets
 * against the bounds, shuffles the outcome and puts the generator's state back. The number and
 * order of the draws are part of the result: adding, dropping or moving one deals other cards for
 * the same window, and so does reordering the catalogue in the file.
 */
#include "features/sales/offers/mixandmatch/MixAndMatchSaleSetGenrator.h"

#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/values/Json.h"
#include "engine/values/Random.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace rummage {
namespace {

using SetItem = MixAndMatchSaleSetGenrator::SetItem;
using DefaultSet = std::vector<std::pair<Reward::Type, int>>;

DefaultSet ReadDefaultSet(const Json& list)
{
    DefaultSet set;
    for (const Json& node : list.items())
        set.emplace_back(Reward::ParseType(node["type"].asString()), node["amount"].asInt());
    return set;
}

/// Orders `items` by one draw each, ascending; equal draws keep their order.
template <class Item, class Draw>
void SortByDraws(std::vector<Item>& items, Draw draw)
{
    // The keys are drawn up front, one per item in the given order, so the generator advances by
    // the list's length however the sort compares.
    std::vector<std::pair<decltype(draw()), Item>> keyed;
    for (Item& item : items)
        keyed.emplace_back(draw(), std::move(item));
    std::ranges::stable_sort(keyed, {}, &std::pair<decltype(draw()), Item>::first);
    items.clear();
    for (auto& [key, item] : keyed)
        items.push_back(std::move(item));
}

/// Draws sets until one lies within the bounds, or gives up for the default set.
std::vector<SetItem> DrawValidSet(const MixAndMatchSaleSetGenrator::SaleSetData& data, const DefaultSet& defaultSet)
{
    using Generator = MixAndMatchSaleSetGenrator;
    using Entry = std::pair<Reward::Type, Generator::SetItemData>;
    std::vector<Entry> musts;
    std::vector<Entry> others;
    for (const Entry& entry : data.itemsData)
        (entry.second.must ? musts : others).push_back(entry);
    Random& random = Random::shared();
    for (int attempt = 0; attempt < Generator::MAX_NUMBER_OF_SET_GENERETION_TRIES; ++attempt) {
        // A rejected attempt does not rewind the generator: the next one carries on along the
        // sequence, so it differs yet stays repeatable from the seed.
        std::vector<SetItem> set;
        for (const auto& [type, item] : musts)
            set.push_back(Generator::GetRandomQuantitySetItem(type, item));
        // Two musts leave room for seven others; nine or more leave none, and the musts are then
        // all kept.
        const int room = Generator::NUM_OF_ITEMS_IN_SET - static_cast<int>(musts.size());
        if (room > 0) {
            std::vector<Entry> drawn = others;
            SortByDraws(drawn, [&random] { return random.Range(INT_MIN, INT_MAX); });
            // The cap matters when the others are few: with room for seven and five at hand, a
            // plain resize to seven would append two blank entries.
            drawn.resize(std::min(drawn.size(), static_cast<size_t>(room)));
            for (const auto& [type, item] : drawn)
                set.push_back(Generator::GetRandomQuantitySetItem(type, item));
        }
        if (Generator::IsSetValid(set, data.bounds))
            return set;
    }
    return Generator::GetDefaultSet(data, defaultSet);
}

} // namespace

const MixAndMatchSaleSetGenrator::SetItemData* MixAndMatchSaleSetGenrator::SaleSetData::Find(Reward::Type type) const
{
    const auto found = std::ranges::find(itemsData, type, &std::pair<Reward::Type, SetItemData>::first);
    return found == itemsData.end() ? nullptr : &found->second;
}

MixAndMatchSaleSetGenrator::SaleSetData MixAndMatchSaleSetGenrator::ReadSaleSetData(const Json& node)
{
    SaleSetData data;
    data.bounds.upperBound = node["bounds"]["max"].asInt();
    // In the file, "min" is itself a range, for the cheapest pick, while "max" is a single cap on
    // the whole set.
    data.bounds.lowerBounds
        = {node["bounds"]["min"]["lowerBound"].asFloat(), node["bounds"]["min"]["upperBound"].asFloat()};
    for (const Json& item : node["itemsData"].items()) {
        const Reward::Type type = Reward::ParseType(item["type"].asString());
        const SetItemData read{.singleItemValue = item["value"].asFloat(),
            .minimumAmount = item["minimumAmount"].asInt(),
            .maximumAmount = item["maximumAmount"].asInt(),
            .isTenDivider = item["isTenDivisor"].asBool(),
            .must = item["must"].asBool()};
        // A later entry of a type replaces the earlier one in its place.
        const auto known = std::ranges::find(data.itemsData, type, &std::pair<Reward::Type, SetItemData>::first);
        if (known != data.itemsData.end())
            known->second = read;
        else
            data.itemsData.emplace_back(type, read);
    }
    return data;
}

int64_t MixAndMatchSaleSetGenrator::SeedOf(const std::string& saleId, int index)
{
    // For an id of 152024, index 3 gives 1520243 and index 10 gives 15202410. Text that yields no
    // number falls back to seed 0 whatever the index, which makes the window's sets all alike.
    return ParseLong(saleId + std::to_string(index)).value_or(0);
}

std::vector<std::vector<SetItem>> MixAndMatchSaleSetGenrator::GenerateSets(const std::string& saleId)
{
    Json file;
    if (!JSONUtils::TryLoad(PATH, [&file] { file = JSONUtils::LoadResource(PATH); }))
        return {};
    const auto habit = static_cast<size_t>(Profile::instance().segmentation().habitSegment);
    const Json& segments = file["saleDataByHabit"];
    if (habit >= segments.size()) {
        Log::Warning("[MixAndMatchSaleSetGenrator] {} has no sets for habit segment {}: no sale", PATH, habit);
        return {};
    }
    const SaleSetData data = ReadSaleSetData(segments[habit]);
    const DefaultSet defaultSet = ReadDefaultSet(file["defaultSet"]);
    const int count = Config::instance().GetValue("mixAndMatchSale.purchasesPerSale", 0);
    std::vector<std::vector<SetItem>> sets;
    // Each set has a seed of its own, so set 2 comes out the same whether the configuration asks
    // for three sets or ten.
    for (int index = 0; index < count; ++index)
        sets.push_back(GetRewardsSet(SeedOf(saleId, index), data, defaultSet));
    return sets;
}

std::vector<SetItem> MixAndMatchSaleSetGenrator::GetRewardsSet(
    int64_t seed, const SaleSetData& data, const DefaultSet& defaultSet)
{
    Random& random = Random::shared();
    const uint64_t saved = random.state();
    random.Seed(seed);
    std::vector<SetItem> set = DrawValidSet(data, defaultSet);
    // DrawValidSet puts the musts first; without this shuffle they would take the leading places
    // in each drawn set.
    SortByDraws(set, [&random] { return random.Value(); });
    // The shuffle draws from the seeded sequence too, so the state goes back after it; restoring
    // it earlier would make the order of the cards depend on whatever ran before.
    random.setState(saved);
    return set;
}

SetItem MixAndMatchSaleSetGenrator::GetRandomQuantitySetItem(Reward::Type type, const SetItemData& data)
{
    const int step = data.isTenDivider ? 10 : 1;
    // With tens, limits of 20 and 60 become Range(2, 7), and a draw of 4 gives an amount of 40; at
    // 0.5 apiece the card is worth 20.
    const int amount = Random::shared().Range(data.minimumAmount / step, data.maximumAmount / step + 1) * step;
    return {.type = type, .amount = amount, .totalItemValue = data.singleItemValue * static_cast<float>(amount)};
}

bool MixAndMatchSaleSetGenrator::IsSetValid(const std::vector<SetItem>& set, const Bounds& bounds)
{
    std::vector<float> values;
    for (const SetItem& item : set)
        values.push_back(item.totalItemValue);
    // Sorting puts the cheapest cards in front: values 5, 1, 4, 2 with a pick of 2 give a cheapest
    // of 3 and a total of 12.
    std::ranges::sort(values);
    const int pick = Config::instance().GetValue("mixAndMatchSale.minimumItemForPurchase", 0);
    const auto cheapestEnd = values.begin() + std::clamp(pick, 0, static_cast<int>(values.size()));
    const float cheapest = std::accumulate(values.begin(), cheapestEnd, 0.f);
    const float total = std::accumulate(values.begin(), values.end(), 0.f);
    return bounds.lowerBounds.minLowerBound <= cheapest && cheapest <= bounds.lowerBounds.maxLowerBound
        && total <= static_cast<float>(bounds.upperBound);
}

std::vector<SetItem> MixAndMatchSaleSetGenrator::GetDefaultSet(const SaleSetData& data, const DefaultSet& defaultSet)
{
    // The amounts come from the file as they are, and the result is not measured against the
    // bounds.
    std::vector<SetItem> set;
    for (const auto& [type, amount] : defaultSet) {
        const SetItemData* item = data.Find(type);
        if (!item) {
            Log::Warning("[MixAndMatchSaleSetGenrator] The default card {} has no value in its segment: it is left out",
                Reward::TypeName(type));
            continue;
        }
        set.push_back(
            {.type = type, .amount = amount, .totalItemValue = item->singleItemValue * static_cast<float>(amount)});
    }
    return set;
}

} // namespace rummage
