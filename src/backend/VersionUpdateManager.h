// Finds out, at most once a day, whether this version of the game should or must be updated.
// The verdict is kept in the profile, so a mandatory update holds offline too.
#pragma once

#include "base/managers/ManagerBase.h"
#include "profile/core/ProfileVersionUpdate.h"

#include <string>

namespace rummage {

class VersionUpdateManager : public ManagerBase, public Singleton<VersionUpdateManager> {
public:
    using Action = VersionAction;

    /// Seconds between a failed check and the next.
    static constexpr float RETRY_INTERVAL = 300;

    void Init() override;

    bool ready() const { return m_state == State::DONE; }

    /// Whether to open "suggestedUpdate" now; a true answer starts the interval until the next.
    bool HandleSuggestedUpdate();
    /// Whether to open "mandatoryUpdate".
    bool HandleMandatoryUpdate() const { return HasVerdict(Action::MANDATORY_UPDATE); }

    /// Whether a check found the game freshly updated, until UpdateCompleted is called. It is kept in the profile
    /// with the check's verdict, so that a quit before the celebration does not lose it.
    static bool CompletedUpdate();
    /// Saves nothing: the caller saves it with the gift that it grants.
    static void UpdateCompleted();

    /// For testers: acts as if a check had given that verdict.
    void SimulateSuggested();
    void SimulateMandatory() { Simulate(Action::MANDATORY_UPDATE); }

    /// Whether a level has been won in this run.
    bool newItemsBehaviorDidWinALevel = false;

private:
    enum class State { INITIAL, RETRIEVING, DONE, ERROR };

    void Update() override;
    void SetState(State state);
    bool ReadManifest(const std::string& text);
    void Simulate(Action action);
    static bool HasVerdict(Action action);

    State m_state = State::INITIAL;
    float m_timer = 0;
    Tracked m_request;
};

} // namespace rummage
