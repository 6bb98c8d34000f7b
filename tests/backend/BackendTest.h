// The fixture of the backend's tests: its managers and the profile, talking to the local server in process.
#pragma once

#include "backend/cloud/SaveProgressManager.h"
#include "engine/values/Json.h"
#include "server/InProcessTransport.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>

namespace rummage {

/// Loads what the loader would and starts the backend's managers, in the engine that is running.
void StartBackend();

/// A game server's reply with that data.
HttpResponse Enveloped(const Json& data, int status = 200);

class BackendTest : public EngineTest, public Tracked {
protected:
    using State = SaveProgressManager::State;
    using Sync = std::pair<bool, SaveProgressManager::SyncResult>;

    BackendTest();

    /// Starts the backend and lets the server answer.
    void Launch();
    /// As Launch, in a new run with an empty request log.
    void Relaunch();
    /// Long enough for any chain of requests that the server answers at once.
    void Settle() { Step(10); }

    /// The path of every request so far.
    std::vector<std::string> Paths() const;
    /// The parameters of every analytics event of that name.
    std::vector<Json> Events(std::string_view name) const;

    /// What the server's clock is ahead of the device's.
    TimeSpan serverLead;
    std::shared_ptr<server::InProcessTransport> network;
    /// Replies given in the server's place, by path.
    std::map<std::string, HttpResponse, std::less<>> replies;
    std::vector<Sync> syncs;

private:
    std::vector<std::pair<std::string, Json>> m_events;
};

} // namespace rummage
