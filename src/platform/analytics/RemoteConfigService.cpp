/*
 * Answers a fetch from local files, one frame after it was asked for. Online, the parameters come
 * from ANSWERS_FILE or the built-in answers and are also stored in the cache; offline, the cache
 * is all there is. The parameters of AnswerBeneath are merged in last, after the cache is written,
 * which keeps them out of it.
 */
#include "platform/analytics/RemoteConfigService.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "platform/Device.h"
#include "platform/analytics/StandIn.h"

namespace rummage {
namespace {

PerRun<Json> s_beneath;

Json BuiltInAnswers()
{
    Json answers = Json::Object();
    // Several modules may hold a share; when two give the same name, the one located later wins.
    for (const auto& path : Assets::Locate(RemoteConfigService::BUILT_IN_ANSWERS)) {
        const Json share = Json::Parse(Assets::ReadAt(path).value_or(""));
        for (const auto& [name, value] : share.members())
            answers.Set(name, value.isObject() ? Json(value.Dump()) : value);
    }
    return answers;
}

class LocalRemoteConfigService final : public RemoteConfigService, StandIn {
public:
    LocalRemoteConfigService() : StandIn(JOURNAL) { }

    void Configure(std::string_view environmentId, std::string_view userId) override
    {
        Write("Configure", Json::Object({{"environmentId", environmentId}, {"userId", userId}}));
    }

    void FetchConfigs(const Json& userAttributes) override
    {
        Write("FetchConfigs", Json::Object({{"user", userAttributes}, {"app", Json::Object()}}));
        // The connection is judged when the answer is due, not when FetchConfigs is called.
        Later([this] {
            Json answer = Device::current().isInternetReachable ? Download() : ReadCache();
            // Merges into a copy, so the next fetch finds s_beneath unchanged. With {"a": 1, "b":
            // 2} beneath and an answer of {"b": 3}, listeners get {"a": 1, "b": 3}.
            if (s_beneath->isObject())
                answer = Json(*s_beneath).SetAll(answer);
            OnFetchCompleted.Raise(answer);
        });
    }

private:
    static Json Download()
    {
        Json parameters = Json::Object();
        parameters.SetAll(Files::Exists(ANSWERS_FILE) ? ReadAnswers(ANSWERS_FILE) : BuiltInAnswers());
        Json cache;
        // ReadCache walks this same path, so the two must change together.
        cache.Edit("settings").Edit("body").Edit("configs").Set("settings", parameters);
        // Writes only when the text differs. A missing file differs too, and a failed write does
        // not stop the answer.
        if (const std::string text = cache.Dump(); Files::Read(CACHE_FILE) != text)
            Files::TryWrite(CACHE_FILE, text);
        return parameters;
    }
};

} // namespace

Json RemoteConfigService::ReadCache()
{
    // A missing file is read as empty text, which does not parse, so the result is null.
    const Json cache = Json::TryParse(Files::Read(CACHE_FILE).value_or("")).value_or(Json());
    return cache["settings"]["body"]["configs"]["settings"];
}

void RemoteConfigService::AnswerBeneath(Json parameters)
{
    *s_beneath = std::move(parameters);
}

std::unique_ptr<RemoteConfigService> RemoteConfigService::MakeStandIn()
{
    return std::make_unique<LocalRemoteConfigService>();
}

} // namespace rummage
