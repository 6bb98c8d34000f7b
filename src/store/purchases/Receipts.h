// The pieces of a store's receipt, which nests JSON texts within JSON. A piece that cannot be read is empty.
#pragma once

#include <string>
#include <string_view>

namespace rummage::Receipts {

std::string GetGoogleRawReceipt(std::string_view receipt);
std::string GetGoogleReceiptSignature(std::string_view receipt);
/// Whether Google Play is still waiting for the payment.
bool IsDeferred(std::string_view receipt);

} // namespace rummage::Receipts
