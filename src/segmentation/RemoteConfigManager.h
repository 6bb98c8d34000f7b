// Brings remote parameters into the running game: "config_a_b" overrides the key "a.b", and the rest go to the managers
// that own them. Nothing is saved. A manager asks for its parameters as the last step of its Init:
//
//     RemoteConfigManager::AddConsumer("rewards", {this, [this](const RemoteParameters& parameters) {
//         if (const auto text = parameters.Text("rewards"))
//             LoadRemote(*text);
//     }});
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Coroutine.h"
#include "segmentation/RemoteParameters.h"

#include <optional>
#include <string_view>

namespace rummage {

class RemoteConfigManager : public Component, public Singleton<RemoteConfigManager> {
public:
    using Consumer = Callback<const RemoteParameters&>;

    /// How long a source is awaited.
    static constexpr int LOAD_TIMEOUT_MS = 30000;

    /// With the parameters that have just been applied.
    static inline Event<const RemoteParameters&> OnGameParametersReceived;

    /// Feeds `consumer` what has arrived already, and then every later load. The slots, in the order fed: levels,
    /// missions, rewards, segmentedSale, flashSale, cardsShuffle, firstTryChallenge, pinataParty, pictureEvent.
    static void AddConsumer(std::string_view slot, Consumer consumer);

    /// Asks both sources, in the background. Dropped while a load is running, or without the manager.
    static void LoadAll();
    /// Likewise for the feature flags alone; the level calls it whenever one ends.
    static void LoadOnlyBraze();

    /// Whether the first full load has ended.
    bool isLoaded() const { return m_loaded; }
    /// The engine source's latest answer; empty before it.
    const RemoteParameters& engineRemoteConfigCachedGameParameters() const { return m_engineParameters; }
    /// The feature flags' latest answer; empty before it.
    const RemoteParameters& brazeFeatureFlagsCachedGameParameters() const { return m_featureFlagParameters; }
    /// Both sources' latest answers, the feature flags winning.
    const RemoteParameters& allCachedGameParameters() const { return m_allParameters; }

private:
    void OnCreate() override;
    Coroutine LoadBothSources();
    void LoadFeatureFlags();
    void Cache(const RemoteParameters& featureFlags);

    RemoteParameters m_engineParameters;
    RemoteParameters m_featureFlagParameters;
    RemoteParameters m_allParameters;
    /// The engine source's first answer to the request that is waiting.
    std::optional<RemoteParameters> m_engineAnswer;
    bool m_loaded = false;
    bool m_isLoading = false;
};

} // namespace rummage
