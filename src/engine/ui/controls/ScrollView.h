// Moves its child "Content" behind a mask: by finger, with inertia and elastic ends, or a page at a time.
// A drag across its direction goes to the scroll view round it. setInteractable(false) locks it against fingers.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rummage {

class ScrollView : public PointerHandler {
public:
    Event<> OnScrolled;
    Event<> OnDragBegan;
    /// It has set out for another page, by a swipe or by GoToPage.
    Event<int> OnPageChanged;
    /// It has come to rest on a page.
    Event<int> OnPageSettled;

    RectTransform& content() const { return *m_content; }
    /// The content's parent, which masks it.
    RectTransform& viewport() const { return *m_viewport; }

    /// How far it is scrolled from the top left, in its own units, and how far it can be.
    Vec2 offset() const;
    Vec2 range() const;
    /// Held to the range. Like every move by code, it settles the layout first and ends any motion.
    void setOffset(Vec2 offset);
    /// Eases there in that many unscaled seconds; a finger interrupts it.
    void ScrollTo(Vec2 offset, float seconds);
    /// Brings a descendant to the middle of the view, as far as the ends allow.
    void CenterOn(const RectTransform& child, float seconds = 0);

    /// From 0 at the left or the bottom to 1 at the right or the top. Content that fits is at the top left.
    float normalizedPosition(Axis axis) const;
    void setNormalizedPosition(Axis axis, float position);

    /// In its own units a second, in the direction of a growing offset.
    Vec2 velocity() const { return m_velocity; }
    bool isDragging() const { return m_drag.has_value(); }
    bool isMoving() const { return m_drag || m_glide || m_velocity != Vec2(0); }
    void StopMovement();

    /// The page that it rests on or is on its way to.
    int page() const { return m_page; }
    int pageCount() const;
    void GoToPage(int page, bool animated = true);

    /// How far one notch of the mouse wheel scrolls it, in its own units.
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void setScrollSensitivity(float unitsPerNotch) { m_scrollSensitivity = unitsPerNotch; }

protected:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    /// Every frame, once the content is where it will be drawn, and after each move by code.
    virtual void OnContentPlaced() { }
    Axis mainAxis() const { return m_scrolls.y ? VERTICAL : HORIZONTAL; }

private:
    struct Drag {
        int finger;
        Vec2 grip; ///< Where the finger took hold, in the viewport.
        Vec2 offset;
    };
    struct Glide {
        Vec2 from;
        Vec2 to;
        float duration;
        float time = 0;
    };

    void OnDisable() override;
    void LateUpdate() override;
    bool TakesPresses() const override { return false; }
    void OnTouched(const Pointer& pointer) override;
    bool WantsDrag(const Pointer& pointer) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(float notches) override;

    void MoveTo(Vec2 offset);
    void AdvanceGlide(float seconds);
    void Coast(float seconds);
    Vec2 InViewport(Vec2 point) const;
    Vec2 Held(Vec2 offset) const { return glm::clamp(offset, Vec2(0), range()); }
    float PageSize() const;
    Vec2 PageOffset(int page) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    glm::bvec2 m_scrolls{false, true};
    bool m_hasInertia = true;
    bool m_isElastic = true;
    bool m_pages = false;
    float m_pageSize = 0;
    float m_scrollSensitivity = 160;

    int m_page = 0;
    Vec2 m_velocity{0};
    std::optional<Drag> m_drag;
    std::optional<Glide> m_glide;
};

} // namespace rummage
