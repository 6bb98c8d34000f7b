/*
 * Builds the event's details from two sources, the configuration and a JSON resource, and refuses
 * those that cannot yield orders. The constructor reads fruits before the sets that name them,
 * then the tiers, and validates last, when the step, sets and tiers are all in place. Fruit values
 * of zero pass that validation and are reported separately by TierOfWorthlessFruit.
 */
#include "features/events/orders/juicebar/JuiceBarProperties.h"

#include "config/Config.h"
#include "engine/values/Checked.h"
#include "profile/Fields.h"

#include <fmt/core.h>

namespace rummage {
namespace {

// The position here is the kind order: it pairs each kind with its rarity weight in the file and
// with its name in KIND_KEYS, so both arrays must keep the same length and order.
constexpr JuiceBarFruit KINDS[] = {JuiceBarFruit::FRUIT_1, JuiceBarFruit::FRUIT_2, JuiceBarFruit::FRUIT_3};
/// The configuration's names of the kinds, in kind order.
constexpr std::string_view KIND_KEYS[] = {"common", "medium", "rare"};

// Tier 2 with "commonCoinValue" reads "juiceBar.orders.tier2.commonCoinValue". A value that is not
// configured counts as 0.
float TierValue(int tierNumber, std::string_view name)
{
    return Config::instance().GetValue(fmt::format("juiceBar.orders.tier{}.{}", tierNumber, name), 0.0f);
}

} // namespace

JuiceBarColorGroup JuiceBarColorGroup::Read(const Json& json)
{
    return {JSONUtils::DecodeColor32(json["base"]), JSONUtils::DecodeColor32(json["shadow"]),
        JSONUtils::DecodeColor32(json["secondary"])};
}

JuiceBarProperties::JuiceBarProperties(std::string_view detailsPath)
{
    const Config& config = Config::instance();
    startTime = JSONUtils::DecodeDate(Json(config.GetValue("juiceBar.startTime", "")), DateTime::MIN);
    for (int count = 0; count <= MAX_ITEMS_IN_LEVEL; ++count)
        itemsInLevelWeights[count] = config.GetValue(fmt::format("juiceBar.fruitCountWeight{}", count), 0.0f);

    const Json file = JSONUtils::LoadResource(detailsPath);
    if (!file.isObject())
        throw JsonError(fmt::format("{} holds no details", detailsPath));
    coinsStep = file["coinsStep"].asInt();
    const std::span<const Json> rarity = Fields::Elements(file["fruitRarityWeights"]);
    // A rarity list shorter than the kinds leaves the remaining kinds at weight 0, so that every
    // kind still has an entry.
    for (size_t kind = 0; kind < std::size(KINDS); ++kind)
        itemsRarityWeights[KINDS[kind]] = kind < rarity.size() ? rarity[kind].asFloat() : 0.0f;
    ReadFruits(file);
    ReadTiers(file);
    Validate();
}

void JuiceBarProperties::ReadFruits(const Json& file)
{
    for (const Json& group : Fields::Elements(file["colorGroups"]))
        colorGroups.push_back(JuiceBarColorGroup::Read(group));
    // Holds copies, since pointers into items would dangle when that vector grows.
    std::map<std::string, VisualItemProperties> byName;
    for (const Json& record : Fields::Elements(file["fruits"])) {
        Fields::Read(record, items.emplace_back());
        // Sets refer to fruits by name alone, so a repeated name would be ambiguous.
        if (!byName.emplace(items.back().name, items.back()).second)
            throw JsonError(fmt::format("the fruit \"{}\" is listed twice", items.back().name));
    }
    for (const Json& names : Fields::Elements(file["fruitSets"])) {
        JuiceBarFruitSet& set = sets.emplace_back();
        for (const Json& name : Fields::Elements(names)) {
            const auto found = byName.find(name.text());
            if (found == byName.end())
                throw JsonError(fmt::format("a fruit set names \"{}\", which is no fruit", name.text()));
            // The separator depends on the fruits gathered so far, so the name has to be extended
            // before the fruit is added.
            set.name += (set.fruits.empty() ? "" : ", ") + name.text();
            set.fruits.push_back(found->second);
        }
    }
}

void JuiceBarProperties::ReadTiers(const Json& file)
{
    for (const Json& record : Fields::Elements(file["tiers"])) {
        // The tier being read is not in the list yet, hence the 1 added: the first record reads
        // the configuration of tier 1.
        const int number = Count(tiers) + 1;
        JuiceBarTier tier{.ordersFrom = record["ordersFrom"].asInt(),
            .ordersTo = record["ordersTo"].asInt(),
            .coinsFrom = record["coinsFrom"].asInt(),
            .coinsTo = record["coinsTo"].asInt(),
            .goalSize = record["goalSize"].asInt(),
            .speedBonusChance = record["speedBonusChance"].asFloat(),
            .reward = record["reward"].text(),
            .itemCoins = {},
            .speedBonusMinPerCoin = TierValue(number, "speedBonusMinPerCoin")};
        for (size_t kind = 0; kind < std::size(KINDS); ++kind)
            tier.itemCoins[KINDS[kind]] = TierValue(number, fmt::format("{}CoinValue", KIND_KEYS[kind]));
        tiers.push_back(std::move(tier));
    }
}

// The order maker divides by the step and by the number of sets, draws within each tier's bounds, and adds fruit
// values until an order's reward is met: details that would break any of these start no event.
void JuiceBarProperties::Validate() const
{
    // Has to come first, because the tier checks below divide by the step.
    if (sets.empty() || tiers.empty() || coinsStep < 1)
        throw JsonError("the juice bar needs a fruit set, a tier and a coin step above 0");
    for (const JuiceBarFruitSet& set : sets) {
        if (set.fruits.size() != std::size(KINDS))
            throw JsonError(fmt::format("the fruit set \"{}\" does not name three fruits", set.name));
    }
    for (int number = 1; const JuiceBarTier& tier : tiers) {
        const int lo = tier.coinsFrom / coinsStep;
        const int hi = tier.coinsTo / coinsStep;
        const int64_t goal = tier.goalSize / coinsStep;
        // The most orders at their least pay must not exceed the goal, and the fewest at their
        // highest pay must reach it, so any count drawn between them works. With 3 to 5 orders of
        // 2 to 10 units, a goal of 25 fits between 10 and 30, while 35 is refused. The products
        // are 64-bit, so they cannot overflow.
        const bool reachable = tier.ordersFrom >= 1 && tier.ordersFrom <= tier.ordersTo && lo >= 0 && lo <= hi
            && int64_t{tier.ordersTo} * lo <= goal && goal <= int64_t{tier.ordersFrom} * hi;
        if (!reachable)
            throw JsonError(fmt::format("the orders of tier {} cannot pay its goal", number));
        ++number;
    }
}

std::optional<int> JuiceBarProperties::TierOfWorthlessFruit() const
{
    for (int number = 1; const JuiceBarTier& tier : tiers) {
        for (const auto& [kind, coins] : tier.itemCoins) {
            // Written as a negation so that NaN is caught along with zero and negative values.
            if (!(coins > 0))
                return number;
        }
        ++number;
    }
    return std::nullopt;
}

JuiceBarColorGroup JuiceBarProperties::ColorGroup(int index) const
{
    const JuiceBarColorGroup* group = TryAt(colorGroups, index);
    return group ? *group : JuiceBarColorGroup{};
}

} // namespace rummage
