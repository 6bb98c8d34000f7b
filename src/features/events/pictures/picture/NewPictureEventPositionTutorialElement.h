// Shows, once a player, where the picture event's button stands: the home screen dims, the button alone is lifted
// above the dimness with a bubble beside it, and the first touch anywhere puts it back where it was in its row.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class PictureEventButton;

class NewPictureEventPositionTutorialElement : public Component {
public:
    /// The template that the home screen lays over itself.
    static constexpr std::string_view TEMPLATE = "ButtonMoveOverlay";

    void Show(PictureEventButton& button);
    void Hide();

private:
    void Update() override;

    Ref<Object> m_button;
    Ref<Object> m_buttonParent;
    int m_buttonIndex = 0;
    /// The button's own place in its parent: a row places it from its slot, which the lift forgets.
    Vec2 m_anchoredPosition{0};
    Vec3 m_localScale{1};
    Quat m_localRotation{1, 0, 0, 0};
};

} // namespace rummage
