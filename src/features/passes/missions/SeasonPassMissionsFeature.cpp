/*
 * Registers the mission components, adds the missions manager to the scene and ties both to the
 * home screen's intro. When the intro begins, a waiting notice is taken from the manager and shown
 * on a card. The reference to that card is the shared state: it lets the card be reused and tells
 * the intro whether something is still animating.
 */
#include "features/passes/missions/SeasonPassMissionsFeature.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "features/passes/missions/SeasonPassMissionCard.h"
#include "features/passes/missions/SeasonPassMissionKinds.h"
#include "features/passes/missions/SeasonPassMissionNotificationCard.h"
#include "features/passes/missions/SeasonPassMissionsManager.h"
#include "features/passes/missions/SeasonPassScreenMissionPanel.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

constexpr std::string_view NOTIFICATION_CARD = "SeasonPassNotificationCard";

/// The card in view, while it lives.
PerRun<Ref<SeasonPassMissionNotificationCard>> s_card;

void ForceSeasonPassNotification(HomePanel& home, const SeasonPassMission& mission, int startAmount, int endAmount)
{
    // A mission that a redraw emptied names no kind, and has nothing to show.
    if (mission.amount < 1 || !FindSeasonPassMissionKind(mission.name))
        return;
    // A card still in view is started again with the new mission, so a second one is not laid over
    // it.
    if (!*s_card) {
        *s_card = Templates::Instantiate<SeasonPassMissionNotificationCard>(NOTIFICATION_CARD, home.widgetFrontLayer());
        // If no card could be created the notice is dropped, and the reference stays empty.
        if (!*s_card)
            return;
    }
    (*s_card)->Init(mission, startAmount, endAmount, {}, {&home, [](SeasonPassMissionNotificationCard& closed) {
                                                              // Only the card being closed may clear the
                                                              // reference; a newer one held here by then is kept.
                                                              if (s_card->get() == &closed)
                                                                  *s_card = {};
                                                          }});
}

void TryShowCompletedSeasonPassMissionNotification(SeasonPassMissionsManager& missions, HomePanel& home)
{
    // Asking takes the notice from the manager, even if its mission then turns out to have nothing
    // to show.
    if (const auto notice = missions.TryConsumeCompletedMissionProgressNotification())
        ForceSeasonPassNotification(home, notice->mission, notice->previousAmount, notice->currentAmount);
}

} // namespace

void InstallSeasonPassMissions(Scene& scene)
{
    // Comes before the hooks are filled, so the card's type is known by the time a notice creates
    // one from its template.
    Components::Register<SeasonPassMissionCard, SeasonPassMissionNotificationCard, SeasonPassScreenMissionPanel>();
    auto& missions = scene.AddManager<SeasonPassMissionsManager>();
    HomeHooks::introBegun.Fill("seasonPassMissions", missions, TryShowCompletedSeasonPassMissionNotification);
    // True while a card is held, so the intro counts as animating until the closing callback
    // empties the reference.
    HomeHooks::introAnimating.Fill("seasonPassMissions", [] { return static_cast<bool>(*s_card); });
}

} // namespace rummage
