/*
 * Logs chosen milestones to the app services by listening to victories and booster use.
 */
#include "features/services/reporting/AppServicesReporter.h"

#include "features/services/reporting/PlayerFacts.h"
#include "level/Level.h"
#include "platform/analytics/AppServices.h"

namespace rummage {
namespace {

void OnLevelVictory()
{
    // The level number must match exactly, so victories at other levels log nothing.
    if (PlayerFacts::levelNumber() == 25)
        AppServices::current().LogEvent("level_completed_25");
    else if (PlayerFacts::levelNumber() == 120 && PlayerFacts::isInstallDay())
        AppServices::current().LogEvent("level_completed_120_d1");
}

void OnBoosterUsed()
{
    // A count of zero means no milestone; otherwise the count becomes part of the event's name.
    if (const int count = PlayerFacts::boosterMilestone())
        AppServices::current().LogEvent(fmt::format("booster_used_{}_d1", count));
}

} // namespace

void AppServicesReporter::OnCreate()
{
    Level::OnVictory.Subscribe(this, OnLevelVictory);
    Level::OnBoosterUsed.Subscribe(this, OnBoosterUsed);
}

} // namespace rummage
