// The list of segmented sales as the remote parameter "segmentedSales" carries it, and the way in for a parameter set
// that did not come from the remote service, which takes the same path as one that did.
#pragma once

#include "profile/sales/ProfileSegmentedSale.h"

namespace rummage {

struct RemoteParameters;

namespace SegmentedSalesRemote {

/// The remote parameter that lists the sales, and the member of its text that holds them.
inline constexpr std::string_view DATA_KEY = "segmentedSales";
/// The remote flag that forgets the saved sales.
inline constexpr std::string_view RESET_KEY = "segmentedSaleReset";

/// {"segmentedSales": [each entry as it is saved]}, on one line.
std::string Serialize(const std::vector<SegmentedSaleEntry>& entries);
/// The entries of such a text; none when it lacks the member. Throws a JsonError for a text that is not JSON, or
/// whose top is not an object.
std::vector<SegmentedSaleEntry> Deserialize(std::string_view text);

/// {"segmentedSales": text}.
RemoteParameters CreateData(std::string text);
/// {"segmentedSaleReset": true}.
RemoteParameters CreateReset();
/// Hands the set to the segmented sale manager as remote configuration would: the reset first, then the list.
/// Nothing while the manager is missing or not yet initialised.
void TryAddParameters(const RemoteParameters& parameters);

} // namespace SegmentedSalesRemote

} // namespace rummage
