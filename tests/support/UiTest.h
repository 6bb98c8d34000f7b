// The fixture of tests that build a little UI from a template's text and touch it. The canvas is 1080 by 1920.
#pragma once

#include "engine/templates/Templates.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Input.h"
#include "tests/support/EngineTest.h"

namespace rummage {

class UiTest : public EngineTest {
protected:
    UiTest() { Display::Resize(Display::REFERENCE_SIZE); }

    /// Puts the elements under an object that fills the canvas, and plays a frame.
    void Build(const std::string& elements)
    {
        const std::string name = fmt::format("Fixture{}", ++m_templateCount);
        AddAsset("Templates/" + name + ".xml", "<Object>" + elements + "</Object>");
        Templates::Instantiate(name, root());
        Step();
    }

    Object& At(std::string_view path) { return *Ref(root().Find(path)); }

    template <class T>
    T& The(std::string_view path)
    {
        return *Ref(At(path).Get<T>());
    }

    /// Left, bottom, right and top on the canvas, to the nearest unit.
    std::array<int, 4> Edges(std::string_view path)
    {
        const Rect rect = The<RectTransform>(path).worldRect();
        const glm::ivec4 edges = glm::round(Vec4(rect.min, rect.max));
        return {edges.x, edges.y, edges.z, edges.w};
    }

    void Tap(Vec2 point)
    {
        Input::FingerDown(point);
        Input::FingerUp(point);
        Step(2);
    }

    /// A finger that rests before it lifts leaves no momentum.
    void Drag(Vec2 from, Vec2 to, int frames = 10, int restingFrames = 0)
    {
        Input::FingerDown(from);
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::FingerMove(Lerp(from, to, float(frame) / float(frames)));
            Step();
        }
        Step(restingFrames);
        Input::FingerUp(to);
        Step();
    }

private:
    int m_templateCount = 0;
};

} // namespace rummage
