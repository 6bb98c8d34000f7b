/*
 * Shows the entry that CrossPromotionManager loaded, reports the showing and the opening, and
 * closes at once when there is no entry.
 */
#include "features/services/socialprompts/CrossPromotionPopup.h"

#include "analytics/AnalyticsManager.h"
#include "engine/Application.h"
#include "engine/graphics/Image.h"
#include "features/services/socialprompts/CrossPromotionManager.h"

namespace rummage {
namespace {

void Report(std::string_view action, const CrossPromotionManager::Entry& entry)
{
    AnalyticsManager::ReportEvent("crossPromotion", Json::Object({{"action", action}, {"promotionId", entry.id}}));
}

} // namespace

void CrossPromotionPopup::OnShow(const Params&)
{
    const auto& entry = CrossPromotionManager::instance().currentPopup();
    if (!entry)
        return Close(true);
    Bind<Image>("Picture")->setPicture(entry->picture);
    Report("shown", *entry);
}

void CrossPromotionPopup::OnButtonClicked(const std::string& button)
{
    const auto& entry = CrossPromotionManager::instance().currentPopup();
    if (button != "OpenButton" || !entry)
        return Close(true);
    // The entry belongs to the manager, so it can still be read once the popup is closing. Other
    // buttons end above, with no report.
    Report("opened", *entry);
    Close(false);
    Application::OpenUrl(entry->link);
}

} // namespace rummage
