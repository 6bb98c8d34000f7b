/*
 * Decides when the promotion popup is due and what it shows. Init loads the entries and starts
 * counting victories; HandlePopup then checks the count and the config, picks an entry and
 * restarts the count, and the popup reads that entry through currentPopup.
 */
#include "features/services/socialprompts/CrossPromotionManager.h"

#include "base/JSONUtils.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {
namespace {

std::vector<CrossPromotionManager::Entry> ReadEntries(const Json& list)
{
    std::vector<CrossPromotionManager::Entry> entries;
    for (const Json& entry : list.items())
        entries.push_back({entry["id"].asString(), entry["picture"].asString(), entry["link"].asString()});
    return entries;
}

} // namespace

void CrossPromotionManager::Init()
{
    const Json file = JSONUtils::LoadResource("JSON/CrossPromotion.json");
    m_popups = ReadEntries(file["popups"]);
    m_banners = ReadEntries(file["banners"]);
    Level::OnVictory.Subscribe(this, [this] { ++m_victoryCount; });
    m_initialized = true;
}

void CrossPromotionManager::LoadRandomPopup()
{
    // The empty list is ruled out before the draw, as there would be no element to pick.
    if (overridePopup)
        m_currentPopup = overridePopup;
    else if (m_popups.empty())
        m_currentPopup.reset();
    else
        m_currentPopup = Utils::GetRandomElement(m_popups);
}

bool CrossPromotionManager::IsGoingToShowPopup() const
{
    const Config& config = Config::instance();
    // With an interval of 3 the popup is due at 3 victories; if it is not handled then, it is not
    // due at 4 or 5 but is again at 6.
    const int interval = config.GetValue("crossPromotion.popups.victoryInterval", 0);
    // No victory yet is no multiple of the interval, and an interval below 1 has no multiples.
    const bool isVictoryDue = m_victoryCount > 0 && interval >= 1 && m_victoryCount % interval == 0;
    return config.GetValue("crossPromotion.popups.enabled", false) && isVictoryDue
        && (!m_popups.empty() || overridePopup)
        && Profile::instance().progress().savedLevel + 1 >= config.GetValue("crossPromotion.popups.minimumLevel", 1);
}

bool CrossPromotionManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    LoadRandomPopup();
    m_victoryCount = 0;
    return true;
}

} // namespace rummage
