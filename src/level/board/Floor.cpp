/*
 * Shows one of the floor's materials, chosen by the configuration, and stretches its plates over
 * the ground. The plate named "Hollow" is fitted closely around the walls, and the others cover
 * all the ground the camera sees.
 */
#include "level/board/Floor.h"

#include "config/Config.h"
#include "engine/values/Checked.h"
#include "engine/world/Camera.h"
#include "engine/world/Plate.h"

namespace rummage {
namespace {

constexpr float SIDE_MARGIN = 0.14f;
/// The camera leans, so the top of the heap is seen beyond the far wall.
constexpr float FAR_MARGIN = 0.6f;
constexpr float TRAY_GAP = 0.16f;

void Cover(Plate& plate, const Bounds& ground)
{
    plate.object().setPosition(ground.center());
    plate.size = {ground.size().x, ground.size().z};
}

} // namespace

void Floor::Refresh()
{
    const std::vector<Object*>& materials = object().children();
    // The setting wraps round the list: with three materials, 4 shows the one at index 1.
    const int chosen = Remainder(Config::instance().GetValue("game.boardBackgroundTexture", 0), materials.size());
    for (int i = 0; chosen >= 0 && i < Count(materials); ++i)
        materials[i]->setActive(i == chosen);
}

void Floor::Fit(const Bounds& walls, float trayEdge)
{
    const Bounds seen = Camera::main()->visibleGround();
    const float halfWidth = walls.size().x / 2 + SIDE_MARGIN;
    const Bounds hollow{{-halfWidth, 0, trayEdge + TRAY_GAP}, {halfWidth, 0, walls.max.z + FAR_MARGIN}};
    // The outer plates reach a tenth beyond the visible ground, so their edges stay out of sight.
    for (Plate* plate : object().GetAllInChildren<Plate>())
        Cover(*plate, plate->name() == "Hollow" ? hollow : Bounds::Around(seen.center(), seen.size() * 1.1f));
}

} // namespace rummage
