#include "store/webshop/WebShopTransaction.h"

#include "engine/values/Json.h"
#include "store/purchases/CurrencyConverter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace rummage {
namespace {

using enum Reward::Type;

constexpr char POSTFIX_MINUTES = 'M';
constexpr char POSTFIX_HOURS = 'H';

/// Far more of a thing than any pack holds: a larger quantity is a server's fault, not a purchase.
constexpr double MOST_OF_AN_ITEM = 100'000;
/// Above what any pack costs in any currency.
constexpr double HIGHEST_PRICE = 10'000'000;

bool IsWithin(const Json& number, double lowest, double highest)
{
    const double value = number.asDouble();
    return number.isNumber() && std::isfinite(value) && value >= lowest && value <= highest;
}

/// An item's id is a kind of reward, with an optional unit. Without one, unlimited lives are in hours.
std::optional<Reward> ParseItem(const Json& item, std::string& fault)
{
    if (!IsWithin(item["quantity"], 1, MOST_OF_AN_ITEM)) {
        if (fault.empty())
            fault = fmt::format("lists {} of {}", item["quantity"].Dump(), item["id"].Dump());
        return std::nullopt;
    }
    std::string id = item["id"].asString();
    const bool hasHours = id.ends_with(POSTFIX_HOURS);
    const bool hasUnit = hasHours || id.ends_with(POSTFIX_MINUTES);
    if (hasUnit)
        id.pop_back();

    const Reward::Type type = Reward::ParseType(id);
    const bool isTimed = type == UNLIMITED_LIFE || type == DOUBLE_WEEKLY || type == UNLIMITED_EXTRA_TIME
        || type == UNLIMITED_SUPER_LIGHTNING;
    const bool isInHours = hasUnit ? hasHours && isTimed : type == UNLIMITED_LIFE;
    return Reward{type, item["quantity"].asInt() * (isInHours ? 60 : 1)};
}

} // namespace

WebShopTransaction WebShopTransaction::Parse(const Json& json)
{
    WebShopTransaction transaction;
    transaction.internalId = json["internal_transaction_id"].asInt();

    WebShopPurchaseData& record = transaction.record;
    record.date = DateTime::Parse(json["created_at"].asString()).value_or(DateTime::MIN);
    record.transactionId = json["provider_transaction_id"].asString();
    record.product = json["product_id"].asString();
    const Json& amount = json["total"]["amount"];
    transaction.isPayable = IsWithin(amount, 0, HIGHEST_PRICE);
    if (!transaction.isPayable) {
        transaction.fault = fmt::format("costs {}", amount.Dump());
        return transaction;
    }
    record.price = Decimal::FromDouble(amount.asDouble());
    record.currency = json["total"]["currency"].asString();
    record.originalPrice = CurrencyConverter::Convert(record.price, record.currency);

    for (const Json& item : json["items"].items()) {
        const std::optional<Reward> reward = ParseItem(item, transaction.fault);
        if (!reward)
            continue;
        transaction.rewards.push_back(*reward);
        if (reward->type == COIN)
            record.coinsPurchased = reward->amount;
    }
    // Recorded and thanked for, it would pass for a purchase that the player was given.
    transaction.isPayable
        = std::ranges::any_of(transaction.rewards, [](const Reward& reward) { return reward.type != NONE; });
    if (!transaction.isPayable)
        transaction.fault = transaction.fault.empty() ? "gives nothing" : transaction.fault + " and gives nothing";
    return transaction;
}

} // namespace rummage
