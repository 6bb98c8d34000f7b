/*
 * Steps through startup in a fixed order: configuration, profile, remote values together with the
 * main scene's modules, then the managers' initialization. Update asks isStateFinished whether the
 * current state is over and, if so, has SetState begin the next, whose work starts on entry. The
 * progress bar is worked out from the same state and its start time. On reaching the last state
 * the loader shows the splash screen and destroys its own object.
 */
#include "game/Loader.h"

#include "analytics/attribution/AppsFlyerInitializer.h"
#include "analytics/services/BrazeServicesInitializer.h"
#include "app/windows/SaveNotice.h"
#include "app/windows/ScreenManager.h"
#include "base/Utils.h"
#include "base/managers/InitializationManager.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Input.h"
#include "profile/Profile.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfilePlayer.h"
#include "segmentation/RemoteConfigManager.h"

#include <numeric>

namespace rummage {
namespace {

/// By state: its share of the bar and, in seconds, how long its share takes to fill or it waits for remote values.
constexpr float STATE_DURATION[] = {0, 0.05f, 0.05f, 0.3f, 0.5f, 0};

void LoadProfile()
{
    Profile::Load();
    Profile::instance().meta().NewSession();
    Profile::Save();
    // Players who have not accepted the terms yet get these two services from
    // SplashScreen::Finish, which calls TryInit again for those who have.
    if (Profile::instance().player().termsAccepted) {
        AppsFlyerInitializer::TryInit();
        BrazeServicesInitializer::TryInit();
    }
}

} // namespace

void Loader::OnCreate()
{
    Application::setTargetFrameRate(Utils::GetOptimizedTargetFrameRate() / 2);
    // The first writes come before the save notice, which tries them again only once it is made.
    SaveNotice::TryAgainOnLeaving(this);
    OnStarted.Raise();
}

void Loader::Update()
{
    if (Input::TakeBack())
        Application::Quit();
    if (m_state == LOADING_REMOTE_CONFIG_AND_MAIN_SCENE && !m_mainScene.isDone())
        m_mainScene.InstallMore();
    if (isStateFinished())
        SetState(static_cast<State>(m_state + 1));
}

bool Loader::isStateFinished() const
{
    switch (m_state) {
    case LOADING_REMOTE_CONFIG_AND_MAIN_SCENE:
        // All modules must be in, but the remote values are waited for 0.3 seconds at most, so a
        // slow answer cannot hold up the start.
        return m_mainScene.isDone()
            && (RemoteConfigManager::instance().isLoaded() || stateTime() >= STATE_DURATION[m_state]);
    case INITIALIZING_MANAGERS: return InitializationManager::instance().done();
    default: return m_state != DONE;
    }
}

void Loader::SetState(State state)
{
    m_state = state;
    m_stateStart = Time::realTimeSinceStartup();
    switch (state) {
    case INITIAL: break;
    case LOADING_CONFIG: Config::instance().Load(true); break;
    case LOADING_PROFILE: LoadProfile(); break;
    case LOADING_REMOTE_CONFIG_AND_MAIN_SCENE:
        // The scene begins to load in the frame that asks for it, as the remote values do.
        m_mainScene.InstallMore();
        RemoteConfigManager::LoadAll();
        break;
    case INITIALIZING_MANAGERS: InitializationManager::instance().Init(); break;
    case DONE:
        // Loading ran at half this rate since OnCreate.
        Application::setTargetFrameRate(Utils::GetOptimizedTargetFrameRate());
        OnEnded.Raise();
        ScreenManager::instance().SetScreen("splash");
        object().Destroy();
        break;
    }
}

float Loader::stateTime() const
{
    // Subtracted as doubles and only then narrowed, so a late start time costs no precision.
    return static_cast<float>(Time::realTimeSinceStartup() - m_stateStart);
}

float Loader::stateProgress() const
{
    switch (m_state) {
    case LOADING_REMOTE_CONFIG_AND_MAIN_SCENE: return m_mainScene.progress();
    case INITIALIZING_MANAGERS: return InitializationManager::instance().progress();
    default: return InverseLerp(0, STATE_DURATION[m_state], stateTime());
    }
}

float Loader::progress() const
{
    // The durations add up to 0.9. Halfway through the managers' initialization, before is 0.05 +
    // 0.05 + 0.3 = 0.4, so the bar stands at (0.4 + 0.5 * 0.5) / 0.9, about 0.72.
    const float before = std::accumulate(STATE_DURATION, STATE_DURATION + m_state, 0.f);
    const float whole = std::accumulate(STATE_DURATION, STATE_DURATION + DONE, 0.f);
    return Clamp01((before + STATE_DURATION[m_state] * stateProgress()) / whole);
}

} // namespace rummage
