// The home panel's side buttons as a whole: their making, their order, how many fit, and their idle animations.
#pragma once

#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace rummage {

class HomePanelButtonBase;
class Object;
class SlotOrder;
class SlotSet;

class HomeButtonList {
public:
    /// The canvas units of a side button and of the gap between two.
    static constexpr float BUTTON_HEIGHT = 210;
    static constexpr float SPACING = 8;
    /// How far a crowded side shrinks its buttons: its tags still read at a glance and a finger takes one 152 units
    /// wide. What does not fit then waits, by priority, for room.
    static constexpr float SMALLEST_SCALE = 0.8f;

    /// The canvas units that a side's columns may take downwards: the inner one stops above what the middle shows.
    struct SideHeights {
        float outer;
        float inner;

        /// The inner columns stand in the sky above the shop while it holds a row of them, as on a tall screen, and
        /// keep clear of its front; on a short one, where the shop reaches the top bar, they go on over its roof down
        /// to the widgets.
        static SideHeights Clearing(float outer, float aboveShop, float aboveWidgets);
    };

    /// How a side's buttons fit: in the edge's column, shrunk by `scale` as little as holds them all, while it can;
    /// else also in the inner one, both at the smallest scale, where two columns keep clear of the shop front.
    struct SideLayout {
        int outerRows;
        int innerRows;
        float scale;

        static SideLayout For(int count, SideHeights heights);
        /// How many fit at the smallest scale.
        static int Capacity(SideHeights heights);
    };

    /// Makes the button of every filled slot in its stack under `panel`.
    void Create(Object& panel);

    /// Sorted.
    std::vector<HomePanelButtonBase*> all() const;
    /// Those that exist, in that order of slots of HomeHooks::buttons.
    std::vector<HomePanelButtonBase*> In(const SlotOrder& order) const;
    /// Those that exist and whose slots are in the set, sorted.
    std::vector<HomePanelButtonBase*> Among(const SlotSet& slots) const;
    /// Null for an empty slot.
    HomePanelButtonBase* InSlot(std::string_view slot) const;
    /// By the name of its object; null when there is none.
    HomePanelButtonBase* Named(std::string_view name) const;

    /// By priority, the locked ones after the others.
    void Sort();
    /// Lays each side's visible buttons out in its stacks under `panel`. A side that cannot hold its own hands the
    /// last of them to the other while that has room; what still does not fit is hidden.
    void PlaceSides(Object& panel, SideHeights heights);
    /// Brings every dot back on a new day.
    void UpdateNotificationIcons();

    /// Gives each button a turn, in random order, before any has a second.
    void AnimateNextIdleButton();
    void ResetIdleAnimations();

    /// The analytics event "mainScreenStats".
    void ReportStats() const;

private:
    /// The stacks lay out in reverse, in the order of the list.
    void Stack();

    struct Entry {
        std::string_view slot;
        Ref<HomePanelButtonBase> button;
    };

    std::vector<Entry> m_buttonsList;
    std::vector<Ref<HomePanelButtonBase>> m_buttonsToAnimate;
    Ref<HomePanelButtonBase> m_lastAnimatedButton;
};

} // namespace rummage
