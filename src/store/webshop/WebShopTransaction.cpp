#include "store/webshop/WebShopTransaction.h"

#include "engine/values/Checked.h"
#include "engine/values/Json.h"
#include "store/purchases/CurrencyConverter.h"

namespace rummage {
namespace {

using enum Reward::Type;

constexpr char POSTFIX_MINUTES = 'M';
constexpr char POSTFIX_HOURS = 'H';

/// An item's id is a kind of reward, with an optional unit. Without one, unlimited lives are in hours.
Reward ParseItem(const Json& item)
{
    std::string id = item["id"].asString();
    const bool hasHours = id.ends_with(POSTFIX_HOURS);
    const bool hasUnit = hasHours || id.ends_with(POSTFIX_MINUTES);
    if (hasUnit)
        id.pop_back();

    const Reward::Type type = Reward::ParseType(id);
    const bool isTimed = type == UNLIMITED_LIFE || type == DOUBLE_WEEKLY || type == UNLIMITED_EXTRA_TIME
        || type == UNLIMITED_SUPER_LIGHTNING;
    const bool isInHours = hasUnit ? hasHours && isTimed : type == UNLIMITED_LIFE;
    return {type, ClampToInt(int64_t{item["quantity"].asInt()} * (isInHours ? 60 : 1))};
}

} // namespace

WebShopTransaction WebShopTransaction::Parse(const Json& json)
{
    WebShopTransaction transaction;
    transaction.internalId = json["internal_transaction_id"].asInt();
    transaction.status = json["status"].asString();

    WebShopPurchaseData& record = transaction.record;
    record.date = DateTime::Parse(json["created_at"].asString()).value_or(DateTime::MIN);
    record.transactionId = json["provider_transaction_id"].asString();
    record.product = json["product_id"].asString();
    record.price = Decimal::FromDouble(json["total"]["amount"].asDouble());
    record.currency = json["total"]["currency"].asString();
    record.originalPrice = CurrencyConverter::Convert(record.price, record.currency);

    for (const Json& item : json["items"].items()) {
        const Reward& reward = transaction.rewards.emplace_back(ParseItem(item));
        if (reward.type == COIN)
            record.coinsPurchased = reward.amount;
    }
    return transaction;
}

} // namespace rummage
