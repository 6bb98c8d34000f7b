/*
 * Gathers enabled models and plates into draw lists and hands them to one shared painter. The main
 * camera's world and its overlay differ in which models they take; only the first has plates and a
 * shadow area. Portraits build their own list with a fixed eye and are painted into a separate
 * target. InstallWorld offers those portraits as pictures by name, either still or as frames of a
 * tumble.
 */
#include "engine/world/WorldRenderer.h"

#include "engine/core/PerRun.h"
#include "engine/graphics/Pictures.h"
#include "engine/physics/RigidBody.h"
#include "engine/templates/Components.h"
#include "engine/world/Camera.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/Plate.h"
#include "engine/world/paint/WorldPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <charconv>
#include <optional>

namespace rummage {
namespace {

// Widens the portrait's view by a twentieth, so the model does not touch the border.
constexpr float PORTRAIT_MARGIN = 1.05f;

PerRun<WorldPainter> s_painter;

// Takes only renderers with a model whose `isOverUi` equals `overUi`. The sort key is the negated
// distance of the object's origin toward the eye: seen from straight above, heights 1 and 3 give
// -1 and -3, so 3 comes first.
DrawList CollectModels(const Camera& camera, bool overUi)
{
    DrawList list{camera.viewProjection(), -camera.forward()};
    for (const ModelRenderer* renderer : ModelRenderer::all()) {
        if (renderer->model() && renderer->isOverUi() == overUi)
            list.models.push_back({renderer->model(), renderer->object().localToWorld(), renderer->look});
    }
    // Nearest first, so that most of what is buried is never shaded.
    std::ranges::sort(
        list.models, {}, [&](const ModelDraw& draw) { return -glm::dot(Vec3(draw.world[3]), list.toEye); });
    return list;
}

} // namespace

void DrawWorld()
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return;

    DrawList list = CollectModels(*camera, false);
    list.shadowArea = camera->visibleGround();
    // A copy, so that sorting leaves the shared list in its order of enabling, which the stable
    // sort then keeps among equal orders.
    std::vector<Plate*> plates = Plate::all();
    std::ranges::stable_sort(plates, {}, &Plate::order);
    for (const Plate* plate : plates)
        list.plates.push_back({plate->object().localToWorld(), plate->size, plate->triangles(), plate->look});
    s_painter->Paint(list);
}

void DrawWorldOverlay()
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return;

    const DrawList list = CollectModels(*camera, true);
    if (!list.models.empty())
        s_painter->Paint(list);
}

void DrawView(const DrawList& list)
{
    s_painter->Paint(list);
}

Bitmap RenderPortrait(std::string_view modelName, int pixels, Quat turn)
{
    const Model* model = Models::Find(modelName);
    if (!model)
        return Bitmap(Size(pixels));

    // Measured after the turn, since a turned model fills a different box.
    Vec3 low(INFINITY), high(-INFINITY);
    for (const ModelVertex& vertex : model->vertices) {
        low = glm::min(low, turn * vertex.position);
        high = glm::max(high, turn * vertex.position);
    }

    // Laid on its back and seen from above, it gets the same light as on the board.
    const Vec3 size = high - low;
    // The larger side fits both into the square; z is left out because it runs along the view.
    const float half = std::max(size.x, size.y) / 2 * PORTRAIT_MARGIN;
    // The box's centre and every vertex lie within one radius of the model's origin, so no vertex
    // is further than two from that centre. The eye sits there too, hence the range from -depth.
    const float depth = 2 * model->radius + 1;
    DrawList list{glm::orthoLH_NO(-half, half, -half, half, -depth, depth)
        * glm::lookAtLH(Vec3(0), Vec3(0, -1, 0), Vec3(0, 0, 1))};
    const Mat4 onItsBack = glm::mat4_cast(FromEuler({-90, 180, 0}));
    // Applied from right to left: turned, centred on its box, then laid on its back.
    list.models.push_back({model, glm::translate(onItsBack, -(low + high) / 2.f) * glm::mat4_cast(turn)});
    list.isSupersampled = true;

    Gl::TargetScope scope;
    // Painted at twice the size and halved after, which smooths edges: 256 pixels are drawn as
    // 512.
    const Gl::RenderTarget target(Size(pixels * 2));
    target.Clear(CLEAR);
    s_painter->Paint(list);
    Bitmap portrait = target.Read().Halved();
    // Comes after the halving, because averaging with clear pixels keeps edge colours right only
    // while they are multiplied by alpha.
    portrait.Unpremultiply();
    return portrait;
}

namespace {

/// "tumble:apple/3": the third of TUMBLE_FRAMES portraits of the model turning over once.
constexpr int TUMBLE_FRAMES = 10;

// Splits at the last slash, so a model's name may hold slashes itself: "fruit/apple/3" gives
// "fruit/apple" and 3. The rest must be a number from 1 to TUMBLE_FRAMES and nothing more; "3x",
// "0" and "11" give none.
std::optional<std::pair<std::string_view, int>> SplitTumble(std::string_view name)
{
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    int frame = 0;
    const std::string_view digits = name.substr(slash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), frame);
    if (error != std::errc() || end != digits.data() + digits.size() || frame < 1 || frame > TUMBLE_FRAMES)
        return std::nullopt;
    return std::pair(name.substr(0, slash), frame);
}

bool TumbleExists(std::string_view name)
{
    const auto split = SplitTumble(name);
    return split && Models::Exists(split->first);
}

// The name must be one that SplitTumble accepts, as TumbleExists checks; the result is used
// without a test.
Bitmap RenderTumble(std::string_view name)
{
    const auto [model, frame] = *SplitTumble(name);
    // Frame 1 is unturned; frame 3 turns 72 degrees about the first axis and 36 about the second.
    const float turn = 360.f * static_cast<float>(frame - 1) / TUMBLE_FRAMES;
    return RenderPortrait(model, 256, FromEuler({turn, turn * 0.5f, 0}));
}

} // namespace

void InstallWorld()
{
    Components::Register<Camera, ModelRenderer, Plate, Collider, RigidBody>();
    Components::Imply<ModelRenderer>({"model"});
    // The lambda lets the default size and turn apply, which a plain pointer to RenderPortrait
    // would not carry.
    Pictures::AddProvider("model:", {Models::Exists, [](std::string_view name) { return RenderPortrait(name); }});
    Pictures::AddProvider("tumble:", {TumbleExists, RenderTumble});
}

} // namespace rummage
