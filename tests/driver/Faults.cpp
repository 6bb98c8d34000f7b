#include "tests/driver/Faults.h"

#include "engine/values/Strings.h"
#include "platform/ads/TestAds.h"
#include "platform/store/TestStore.h"
#include "tests/driver/Driver.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

bool IsOn(std::string_view value)
{
    if (value != "on" && value != "off")
        throw DriverError("needs on or off");
    return value == "on";
}

void SetFailure(std::string_view value)
{
    const auto reason = ParseEnum<StorePurchaseFailureReason>(value);
    // "off" passes without a parsed reason, and the assignment below then clears the fault. Any
    // other word that parses to nothing throws before the setting is touched.
    if (value != "off" && !reason)
        throw DriverError("needs off or a failure reason, as PAYMENT_DECLINED");
    TestStore::faults().failure = reason;
}

void SetUnavailable(std::string_view value)
{
    // A new list replaces the old one: "a b" and then "c" leaves only c. Doubled spaces yield
    // empty pieces, which are skipped.
    std::set<std::string>& products = TestStore::faults().unavailableProducts;
    products.clear();
    if (value != "off") {
        for (const std::string& product : Split(value, ' ')) {
            if (!product.empty())
                products.insert(product);
        }
    }
}

struct Fault {
    std::string_view name;
    std::string_view help;
    void (*set)(std::string_view value);
};

const Fault FAULTS[] = {
    {"store.unready", "on or off: the store does not start", [](auto v) { TestStore::faults().unready = IsOn(v); }},
    {"store.defer", "on or off: payments stay pending, until a start without it",
        [](auto v) { TestStore::faults().defer = IsOn(v); }},
    {"store.fail", "a failure reason such as PAYMENT_DECLINED, or off: payments fail so", SetFailure},
    {"store.unavailable", "product ids, or off: those are not for sale from the store's next start", SetUnavailable},
    {"ads.start", "on or off: the ads do not start", [](auto v) { TestAds::faults().start = IsOn(v); }},
    {"ads.load", "on or off: no ad loads", [](auto v) { TestAds::faults().load = IsOn(v); }},
    {"ads.show", "on or off: no ad can be shown", [](auto v) { TestAds::faults().show = IsOn(v); }},
    {"ads.dismissal", "on or off: a full-screen ad is told closed twice",
        [](auto v) { TestAds::faults().repeatedDismissal = IsOn(v); }},
};

} // namespace

void SetFault(std::string_view name, std::string_view value)
{
    const auto fault = std::ranges::find(FAULTS, name, &Fault::name);
    if (fault == std::end(FAULTS))
        throw DriverError(fmt::format("there is no fault {}", name));
    try {
        fault->set(value);
    } catch (const DriverError& failure) {
        // The parsers do not know which fault they serve, so its name is added here, as in
        // "store.defer needs on or off".
        throw DriverError(fmt::format("{} {}", name, failure.what()));
    }
}

std::string DescribeFaults()
{
    std::string text;
    for (const Fault& fault : FAULTS)
        text += fmt::format("  {:<19}{}\n", fault.name, fault.help);
    return text;
}

} // namespace rummage
