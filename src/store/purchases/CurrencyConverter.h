// Converts prices at fixed rates, so that records and reports can be kept in US dollars.
// Currencies are ISO 4217 codes in any letter case.
#pragma once

#include "engine/values/Decimal.h"

#include <string_view>

namespace rummage::CurrencyConverter {

/// To US dollars unless `to` is given. 0 when either currency is unknown.
Decimal Convert(Decimal amount, std::string_view from, std::string_view to = {});
/// Cents, yen, fils...
int64_t ToMinorUnits(Decimal amount, std::string_view currency);

} // namespace rummage::CurrencyConverter
