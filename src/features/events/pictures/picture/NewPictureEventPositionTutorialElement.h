// Shows, once a player, where the picture event's button stands: the home screen dims, the button alone is lifted
// above the dimness, and the first touch anywhere puts it back.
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
};

} // namespace rummage
