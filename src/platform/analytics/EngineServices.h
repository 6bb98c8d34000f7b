// The engine's online services: their common start-up, and the analytics service that takes every event of the game.
#pragma once

#include "engine/core/Callback.h"
#include "engine/values/Json.h"
#include "platform/Service.h"

#include <string_view>

namespace rummage {

class EngineServices : public Service<EngineServices> {
public:
    /// The stand-in's, in the data folder.
    static constexpr std::string_view JOURNAL = "services/analytics.jsonl";
    static std::unique_ptr<EngineServices> MakeStandIn();

    virtual void SetExternalUserId(std::string_view userId) = 0;
    /// Never calls back when the services cannot start.
    virtual void Initialize(std::string_view environment, Callback<> onInitialized) = 0;

    virtual void StartDataCollection() = 0;
    virtual void RecordEvent(std::string_view name, const Json& parameters) = 0;
    /// Sends the queued events now.
    virtual void Flush() = 0;
};

} // namespace rummage
