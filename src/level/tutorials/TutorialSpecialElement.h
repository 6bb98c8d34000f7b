// The tutorial of a special item: it lays one on top of the heap, makes it the only thing to touch, points at it, and
// ends when the item has done its work. The attribute `itemType` says which kind; the level's timer keeps running.
#pragma once

#include "level/tutorials/Tutorial.h"

namespace rummage {

class CanvasGroup;

class TutorialSpecialElement : public Tutorial {
public:
    TutorialSpecialElement() = default;

protected:
    /// Where a kind of element teaches otherwise.
    struct Manner {
        ItemType itemType = ItemType::CLOCK;
        /// The whole view vanishes as the item is grabbed, and stays so.
        bool hidesWhileDragged = false;
        /// The view fades as it ends, rather than staying until it goes.
        bool fadesOut = true;
        /// How fast the message comes back while the hand taps, in opacity a second; 0 for never.
        float messageFadeInSpeed = 0;
    };

    explicit TutorialSpecialElement(const Manner& manner) : m_manner(manner) { }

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

    Manner m_manner;
    State m_state = State::INITIAL;
    Ref<Item> m_item;
    std::vector<Ref<Item>> m_darkened;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Object> m_handAnimation;
    Ref<Object> m_message;
};

} // namespace rummage
