/*
 * Writes the calls that report something to the journal and answers the two queries through Later,
 * so a caller is not called back from inside its own call. The dependency check always reports
 * AVAILABLE.
 */
#include "platform/analytics/AppServices.h"

#include "platform/Device.h"
#include "platform/analytics/StandIn.h"

namespace rummage {
namespace {

class LocalAppServices final : public AppServices, StandIn {
public:
    LocalAppServices() : StandIn(JOURNAL) { }

    void CheckAndFixDependencies(Callback<int> onChecked) override
    {
        Write("CheckAndFixDependencies");
        Later([onChecked] { onChecked(AVAILABLE); });
    }

    void GetInstanceId(Callback<const std::string&> onAnswered) override
    {
        // The id is built from the device's own, so it is the same for as long as that is. This
        // query leaves no journal entry.
        Later([onAnswered] { onAnswered("instance-" + Device::uniqueIdentifier()); });
    }

    void SetUserId(std::string_view userId) override { Write("SetUserId", Json::Object({{"userId", userId}})); }

    void LogEvent(std::string_view name, const Json& parameters) override
    {
        Write("LogEvent", Json::Object({{"name", name}, {"params", parameters}}));
    }

    void SetConsent(const Consents& consents) override
    {
        Json arguments;
        // Only the types present in the map are written, each as its name with the status's name;
        // a type left out is not taken as denied.
        for (const auto& [type, status] : consents)
            arguments.Set(EnumName(type), EnumName(status));
        Write("SetConsent", arguments);
    }
};

} // namespace

std::unique_ptr<AppServices> AppServices::MakeStandIn()
{
    return std::make_unique<LocalAppServices>();
}

} // namespace rummage
