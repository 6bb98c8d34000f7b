// The remote configuration service: it answers a description of the player with an object of parameters.
// The stand-in answers everyone with the object in ANSWERS_FILE, read anew each time; offline, with its last answer.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/Json.h"
#include "platform/Service.h"

#include <string_view>

namespace rummage {

class RemoteConfigService : public Service<RemoteConfigService> {
public:
    /// In the data folder: the service's last answer, under settings/body/configs/settings.
    static constexpr std::string_view CACHE_FILE = "RemoteConfigCache.json";

    // The stand-in's, in the data folder.
    static constexpr std::string_view ANSWERS_FILE = "RemoteConfig.json";
    static constexpr std::string_view JOURNAL = "services/remote-config.jsonl";
    /// What it answers while there is no ANSWERS_FILE. Any module may hold a share; an object is sent as its text.
    static constexpr std::string_view BUILT_IN_ANSWERS = "JSON/RemoteAnswers.json";
    static std::unique_ptr<RemoteConfigService> MakeStandIn();
    /// For the rest of this run the stand-in also answers these parameters, beneath those of ANSWERS_FILE or of the
    /// built-in answers. They stay out of CACHE_FILE, so a later run without them does not start with them.
    static void AnswerBeneath(Json parameters);

    /// A fetch has ended, well or badly. With the configuration that is now in force.
    Event<const Json&> OnFetchCompleted;

    /// The parameters in CACHE_FILE; no object when it holds none.
    static Json ReadCache();

    /// Also signs the player in anonymously, in the background, unless they are signed in.
    virtual void Configure(std::string_view environmentId, std::string_view userId) = 0;
    virtual void FetchConfigs(const Json& userAttributes) = 0;
};

} // namespace rummage
