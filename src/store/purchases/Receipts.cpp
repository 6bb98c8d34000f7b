/*
 * Digs single values out of a store receipt, parsing the text anew at each level, since an inner
 * object arrives as a string that has to be parsed in turn. Text that fails to parse counts as an
 * empty Json.
 */
#include "store/purchases/Receipts.h"

#include "engine/values/Json.h"

namespace rummage::Receipts {
namespace {

constexpr std::string_view PURCHASE_STATE_DEFERRED = "4";

std::string Member(std::string_view jsonText, std::string_view key)
{
    return Json::TryParse(jsonText).value_or(Json())[key].asString();
}

} // namespace

std::string GetGoogleRawReceipt(std::string_view receipt)
{
    return Member(Member(receipt, "Payload"), "json");
}

std::string GetGoogleReceiptSignature(std::string_view receipt)
{
    return Member(Member(receipt, "Payload"), "signature");
}

bool IsDeferred(std::string_view receipt)
{
    return Member(GetGoogleRawReceipt(receipt), "purchaseState") == PURCHASE_STATE_DEFERRED;
}

} // namespace rummage::Receipts
