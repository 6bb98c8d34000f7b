/*
 * Collects rectangles whose layout changed and rebuilds them until none is left. Queue() takes a
 * rectangle once however often it asks, and Update() drains the queue in passes, after placing
 * every rectangle again if the canvas or the safe area has changed.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"

namespace rummage {
namespace {

/// A pass settles at least one level of the tree, so only a layout that feeds on itself needs more.
constexpr int MAXIMUM_PASSES = 64;

struct State {
    std::vector<Ref<RectTransform>> queue;
    Rect canvas;
    Rect safeArea;
};
PerRun<State> s_state;

} // namespace

void Layout::Queue(RectTransform& rect)
{
    if (!std::exchange(rect.m_isQueued, true))
        s_state->queue.emplace_back(rect);
}

void Layout::Update()
{
    State& state = *s_state;
    if (state.canvas != Display::canvas() || state.safeArea != Display::safeArea()) {
        state.canvas = Display::canvas();
        state.safeArea = Display::safeArea();
        for (RectTransform* rect : Scene::instance().root().GetAllInChildren<RectTransform>())
            rect->Place();
    }

    for (int pass = 0; !state.queue.empty(); ++pass) {
        if (pass == MAXIMUM_PASSES) {
            const auto& last = state.queue.back();
            return Log::Error("[Layout] {} does not settle", last ? last->object().path() : "");
        }
        // Taking the queue out first lets Rebuild() queue more rectangles without disturbing this
        // loop; they wait for the next pass.
        for (const Ref<RectTransform>& rect : std::exchange(state.queue, {})) {
            if (!rect)
                continue;
            // Cleared before Rebuild(), so that a rectangle which changes again meanwhile can be
            // queued again.
            rect->m_isQueued = false;
            rect->Rebuild();
        }
    }
}

} // namespace rummage
