/*
 * Writes every call to the journal with its arguments as JSON and keeps no state of its own.
 * Initialize is the one call with an answer, which goes through Later and always reports success
 * by being made.
 */
#include "platform/analytics/EngineServices.h"

#include "platform/analytics/StandIn.h"

namespace rummage {
namespace {

class LocalEngineServices final : public EngineServices, StandIn {
public:
    LocalEngineServices() : StandIn(JOURNAL) { }

    void SetExternalUserId(std::string_view userId) override
    {
        Write("SetExternalUserId", Json::Object({{"userId", userId}}));
    }

    void Initialize(std::string_view environment, Callback<> onInitialized) override
    {
        Write("Initialize", Json::Object({{"environment", environment}}));
        Later(onInitialized);
    }

    // Only noted: RecordEvent writes its events whether or not collection was started.
    void StartDataCollection() override { Write("StartDataCollection"); }

    void RecordEvent(std::string_view name, const Json& parameters) override
    {
        Write("RecordEvent", Json::Object({{"name", name}, {"params", parameters}}));
    }

    // Marks the moment in the journal; events were already passed to Write one by one, so none are
    // held back for it.
    void Flush() override { Write("Flush"); }
};

} // namespace

std::unique_ptr<EngineServices> EngineServices::MakeStandIn()
{
    return std::make_unique<LocalEngineServices>();
}

} // namespace rummage
