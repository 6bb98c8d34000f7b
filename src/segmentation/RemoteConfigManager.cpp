/*
 * Loads remote parameters from two sources, merges them and applies them to the running game. A
 * full load starts the engine request, reads the feature flags, waits for the answer or the
 * deadline, then caches and applies the merged set; a flags-only load runs straight through.
 * Applying means config overrides first, then the consumers in slot order, then the event. A
 * single loading flag keeps loads from overlapping.
 */
#include "segmentation/RemoteConfigManager.h"

#include "analytics/AnalyticsManager.h"
#include "backend/DeepLinkManager.h"
#include "base/SlotList.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/values/Strings.h"
#include "segmentation/BrazeFeatureFlags.h"
#include "segmentation/EngineRemoteConfig.h"
#include "segmentation/SegmentationManager.h"

namespace rummage {
namespace {

SlotList<RemoteConfigManager::Consumer> s_consumers{"RemoteConfigManager::consumers",
    {"levels", "missions", "rewards", "segmentedSale", "flashSale", "cardsShuffle", "firstTryChallenge", "pinataParty",
        "pictureEvent"}};

void AddParametersToConfig(const RemoteParameters& parameters)
{
    constexpr std::string_view PREFIX = "config_";
    Config& config = Config::instance();
    // Nothing is lost by leaving early: the OnLoaded handler in OnCreate applies the cached
    // parameters once the config is there.
    if (!config.isLoaded())
        return;
    for (const auto& [name, value] : parameters.values.members()) {
        if (!name.starts_with(PREFIX))
            continue;
        // "config_beginnersBundle_minimumLevel" sets "beginnersBundle.minimumLevel". An array, or
        // a value that Config refuses, is reported by name, and the loop goes on with the next
        // parameter.
        if (value.isArray() || !config.Set(Replace(name.substr(PREFIX.size()), "_", "."), value))
            AnalyticsManager::ReportWarning("invalidRemoteConfig", name);
    }
}

void Feed(std::string_view slot, const RemoteConfigManager::Consumer& consumer, const RemoteParameters& parameters)
{
    // A consumer that throws a standard exception is logged here, so those after it are still fed.
    try {
        consumer(parameters);
    } catch (const std::exception& failure) {
        Log::Warning("The remote parameters for {} were refused: {}", slot, failure.what());
    }
}

void GameParameterHandler(const RemoteParameters& parameters)
{
    // An empty load feeds no consumer and raises no event.
    if (parameters.empty())
        return;
    // Overrides come first so that consumers which read Config while being fed find the new
    // values.
    AddParametersToConfig(parameters);
    for (const auto& consumer : s_consumers)
        Feed(consumer.name, consumer.value, parameters);
    RemoteConfigManager::OnGameParametersReceived.Raise(parameters);
}

RemoteParameters AskFeatureFlags()
{
    return BrazeFeatureFlags::IsAlive() ? BrazeFeatureFlags::instance().Load() : RemoteParameters();
}

} // namespace

void RemoteConfigManager::OnCreate()
{
    Config::OnLoaded.Subscribe(this, [this] { AddParametersToConfig(m_allParameters); });
    // These segments, the random group and the last deep link are all among the attributes sent to
    // the service, so a change in one may bring a different answer.
    SegmentationManager::OnSourceSegmentChanged.Subscribe(this, LoadAll);
    SegmentationManager::OnSkillSegmentChanged.Subscribe(this, LoadAll);
    SegmentationManager::OnHabitSegmentChanged.Subscribe(this, LoadAll);
    SegmentationManager::OnEngagementSegmentChanged.Subscribe(this, LoadAll);
    SegmentationManager::OnUserPredictionPayerChanged.Subscribe(this, LoadAll);
    SegmentationManager::OnRandomGroupIdentifierChanged.Subscribe(this, LoadAll);
    DeepLinkManager::OnLinkReceived.Subscribe(this, LoadAll);
    EngineRemoteConfig::FetchCompleted.Subscribe(this, [this](const RemoteParameters& parameters) {
        // The first answer after a reset is kept, and later ones are ignored until the next full
        // load clears it.
        if (!m_engineAnswer)
            m_engineAnswer = parameters;
    });
}

void RemoteConfigManager::AddConsumer(std::string_view slot, Consumer consumer)
{
    s_consumers.Fill(slot, consumer);
    // A manager that registers after a load is fed from the cache at once; before any parameters
    // have arrived it simply waits for the next load.
    if (IsAlive() && !instance().m_allParameters.empty())
        Feed(slot, consumer, instance().m_allParameters);
}

void RemoteConfigManager::LoadAll()
{
    if (IsAlive() && !instance().m_isLoading)
        instance().StartCoroutine(instance().LoadBothSources());
}

void RemoteConfigManager::LoadOnlyBraze()
{
    if (IsAlive() && !instance().m_isLoading)
        instance().LoadFeatureFlags();
}

Coroutine RemoteConfigManager::LoadBothSources()
{
    m_isLoading = true;
    // Clears what came earlier, the start-up cache included, so that the wait below is not ended
    // by an old answer.
    m_engineAnswer.reset();
    // Without the engine source an empty answer is put in place, which ends the wait immediately
    // instead of after the timeout.
    if (EngineRemoteConfig::IsAlive())
        EngineRemoteConfig::instance().Load();
    else
        m_engineAnswer.emplace();
    const RemoteParameters featureFlags = AskFeatureFlags();

    // The limit is 30000 ms, so the deadline lies 30 seconds ahead in real time.
    const double deadline = Time::realTimeSinceStartup() + LOAD_TIMEOUT_MS / 1000.0;
    co_await WaitUntil([&] { return m_engineAnswer || Time::realTimeSinceStartup() >= deadline; });

    // When the deadline passes without an answer, the engine's set becomes empty and the feature
    // flags alone are applied.
    m_engineParameters = m_engineAnswer.value_or(RemoteParameters());
    Cache(featureFlags);
    GameParameterHandler(m_allParameters);
    m_loaded = true;
    // Cleared after the parameters are applied, so a load requested by a consumer while it is
    // being fed is dropped, not nested.
    m_isLoading = false;
}

void RemoteConfigManager::LoadFeatureFlags()
{
    m_isLoading = true;
    const RemoteParameters featureFlags = AskFeatureFlags();
    Cache(featureFlags);
    // Hands on the flags alone, unlike a full load; the engine's parameters are not applied again.
    GameParameterHandler(featureFlags);
    m_isLoading = false;
}

void RemoteConfigManager::Cache(const RemoteParameters& featureFlags)
{
    // Runs before the parameters are applied, so that consumers and listeners already see the new
    // sets through the getters. Engine values a=1, b=2 and a flag value b=3 merge into a=1, b=3.
    m_featureFlagParameters = featureFlags;
    m_allParameters = m_engineParameters;
    m_allParameters.values.SetAll(featureFlags.values);
}

} // namespace rummage
