/*
 * Brings links from the application, the launch options and the attribution data together in
 * ReceiveUrl, which stores the latest and announces it once Init has run.
 */
#include "backend/DeepLinkManager.h"

#include "analytics/attribution/AppsFlyerInitializer.h"
#include "engine/Application.h"
#include "engine/Engine.h"

namespace rummage {

void DeepLinkManager::OnCreate()
{
    Application::OnLinkReceived.Subscribe(this, &DeepLinkManager::ReceiveUrl);
}

void DeepLinkManager::Init()
{
    // Set before the calls below, or ReceiveUrl would store their links without raising the event.
    m_initialized = true;
    // A link that arrived before Init takes precedence over the launch URL.
    ReceiveUrl(m_url.empty() ? Engine::instance().options().launchUrl : m_url);
    ReceiveUrl(AppsFlyerInitializer::attributionData());
    AppsFlyerInitializer::OnAttributionDataReceived.Subscribe(this, &DeepLinkManager::ReceiveUrl);
}

void DeepLinkManager::ReceiveUrl(std::string deepLink)
{
    if (deepLink.empty())
        return;
    m_url = deepLink;
    if (m_initialized)
        OnLinkReceived.Raise(deepLink);
}

} // namespace rummage
