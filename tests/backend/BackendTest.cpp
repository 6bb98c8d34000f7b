/*
 * Runs the backend's managers against an in-process server and records what they do. The
 * constructor sets up an interceptor that consults the replies map, and two subscriptions that
 * collect analytics events and sync results. Launch installs the transport before it starts the
 * managers, then steps the engine until their first requests are answered.
 */
#include "tests/backend/BackendTest.h"

#include "app/strings/StringManager.h"
#include "backend/BackendModule.h"
#include "base/EventSink.h"
#include "base/managers/InitializationManager.h"
#include "config/Config.h"
#include "profile/Profile.h"

namespace rummage {

void StartBackend()
{
    Config::instance().Load();
    Profile::Load();
    Scene& scene = Scene::instance();
    scene.AddManager<StringManager>();
    InstallBackend(scene);
    scene.AddManager<InitializationManager>().Init();
}

HttpResponse Enveloped(const Json& data, int status)
{
    return {status, server::Envelope(data).body};
}

BackendTest::BackendTest()
    : network(std::make_shared<server::InProcessTransport>("", [this] { return DateTime::UtcNow() + serverLead; }))
{
    network->setInterceptor([this](std::string_view path) {
        // Looked up anew for each request, so a test can change replies at any moment; nullopt
        // leaves the path to the server.
        const auto found = replies.find(path);
        return found == replies.end() ? std::nullopt : std::optional(found->second);
    });
    EventSink::OnEvent.Subscribe(
        this, [this](const std::string& name, const Json& parameters) { m_events.emplace_back(name, parameters); });
    SaveProgressManager::OnSyncFinished.Subscribe(this,
        [this](bool success, const SaveProgressManager::SyncResult& result) { syncs.emplace_back(success, result); });
}

void BackendTest::Launch()
{
    Http::setTransport(network);
    StartBackend();
    Settle();
}

void BackendTest::Relaunch()
{
    Restart();
    // Only the request log is emptied: syncs and the recorded events carry over from the earlier
    // run.
    network->ClearLog();
    Launch();
}

std::vector<std::string> BackendTest::Paths() const
{
    std::vector<std::string> paths;
    for (const auto& exchange : network->log())
        paths.push_back(exchange.path);
    return paths;
}

std::vector<Json> BackendTest::Events(std::string_view name) const
{
    std::vector<Json> found;
    for (const auto& [eventName, parameters] : m_events) {
        if (eventName == name)
            found.push_back(parameters);
    }
    return found;
}

} // namespace rummage
