/*
 * Reads and writes payouts as JSON through the one field list that List gives, so both directions
 * share their keys. Only the type needs translating, between the enum and its lower-case name.
 */
#include "profile/records/StorePayout.h"

#include "engine/values/Strings.h"
#include "profile/Fields.h"

namespace rummage {

namespace {

// Indexed by StorePayoutType, so the order must follow the enum: RESOURCE is 3 and gives
// "resource". OTHER is written as empty text.
constexpr std::array<std::string_view, 4> TYPE_NAMES{"", "currency", "item", "resource"};

std::string_view TypeName(StorePayoutType type)
{
    return TYPE_NAMES.at(static_cast<size_t>(type));
}

StorePayoutType ParseType(std::string_view text)
{
    // "Currency" is lower-cased, found at index 1 and becomes CURRENCY. Unknown text turns into
    // OTHER, so its spelling is lost on the next write.
    const auto name = std::ranges::find(TYPE_NAMES, ToLower(text));
    return name == TYPE_NAMES.end() ? StorePayoutType::OTHER : static_cast<StorePayoutType>(name - TYPE_NAMES.begin());
}

} // namespace

StorePayout StorePayout::Deserialize(const Json& json)
{
    StorePayout payout;
    Fields::Read(json, payout);
    return payout;
}

std::vector<StorePayout> StorePayout::DeserializeList(const Json& list)
{
    std::vector<StorePayout> payouts;
    for (const Json& payout : list.items())
        payouts.push_back(Deserialize(payout));
    return payouts;
}

Json StorePayout::Serialize() const
{
    return Fields::Write(*this);
}

void StorePayout::List(Fields& fields)
{
    fields.Spelled("type", type, TypeName, ParseType);
    fields.Add("subType", subType);
    fields.Add("quantity", quantity);
    fields.Add("data", data);
}

} // namespace rummage
