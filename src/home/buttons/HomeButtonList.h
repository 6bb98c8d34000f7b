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
    /// How many buttons a side shows, and while the banner ad takes the foot of the screen.
    static constexpr int MAX_BUTTONS_PER_SIDE = 5;
    static constexpr int MAX_BUTTONS_PER_SIDE_WITH_BANNER = 4;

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

    /// By priority: a locked button after every unlocked one whose priority has a place in the order, and one whose
    /// priority has no place after all that have one, locked or not.
    void Sort();
    /// Shows the first `limit` visible buttons of each side, in order, and hides the rest until there is room. The row
    /// of the play button has no limit, and a button that is not visible keeps what it was told last.
    void LimitSides(int limit);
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
