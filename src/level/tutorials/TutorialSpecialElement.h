// The tutorial of a special item: it lays one on top of the heap, makes it the only thing to touch, points at it, and
// ends when the item has done its work. The attribute `itemType` says which kind; the level's timer keeps running.
#pragma once

#include "level/tutorials/Tutorial.h"

namespace rummage {

class CanvasGroup;

class TutorialSpecialElement : public Tutorial {
private:
    enum class State {
        INITIAL,
        INITIAL_DELAY,
        FADING_IN,
        TAPPING_ANIMATION,
        USER_DRAGGING,
        ITEM_ACTIVATING,
        FADING_OUT
    };

    void ReadProperties(Properties& properties) override;
    void Init() override;
    void Step() override;
    void Release() override;

    void SetState(State state);
    void Subscribe();
    /// Null when the board has none that will do.
    Item* FindItem() const;
    /// Drops the item, face up, on whatever lies under `position`, and lets nothing push it aside.
    void PlaceItem(Vec3 position) const;
    /// Lays it on top again if the heap has covered it.
    void VerifyItemSelectable() const;
    /// Outlines the item and darkens the rest of the heap, or no longer.
    void SingleOut(bool isOn);

    ItemType m_itemType = ItemType::CLOCK;
    State m_state = State::INITIAL;
    Ref<Item> m_item;
    std::vector<Ref<Item>> m_darkened;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Object> m_handAnimation;
    Ref<Object> m_message;
};

} // namespace rummage
