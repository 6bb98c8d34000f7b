// Completes an event with the state of the player. A parameter that the event has already is left as it is.
#pragma once

#include "analytics/loggers/AnalyticsLoggerBase.h"

namespace rummage {

/// The customer-messaging service is given a few parameters fewer.
enum class ParameterVariant { ENGINE, MESSAGING };

void AddCommonParams(Json& parameters, ParameterVariant variant);
void AddTransactionCommonParameters(Json& parameters, ParameterVariant variant);
/// "currencyBalance" as its row of `AnalyticsHooks::parameters` gives it, and else the saved balance of the decoration
/// event: for the reports that carry it outside the common parameters.
Json CurrencyBalance();
/// What the module above that supplies `key` in `AnalyticsHooks::parameters` gives for it; null for none.
Json AskProvidedParameter(std::string_view key);
/// Sets "productsReceived" and "productsSpent", over any that the event has.
void SetExchange(Json& parameters, const AnalyticsTransaction& transaction);

} // namespace rummage
