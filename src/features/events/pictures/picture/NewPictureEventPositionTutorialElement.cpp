#include "features/events/pictures/picture/NewPictureEventPositionTutorialElement.h"

#include "engine/ui/pointer/Input.h"
#include "features/events/pictures/picture/PictureEventButton.h"

namespace rummage {

void NewPictureEventPositionTutorialElement::Show(PictureEventButton& button)
{
    object().setActive(true);
    m_button = &button.object();
    m_buttonParent = button.object().parent();
    m_buttonIndex = button.object().siblingIndex();
    button.object().SetParent(*Bind("Background"), true);
}

void NewPictureEventPositionTutorialElement::Hide()
{
    if (m_button && m_buttonParent) {
        m_button->SetParent(*m_buttonParent, true);
        m_button->setSiblingIndex(m_buttonIndex);
    }
    object().Destroy();
}

void NewPictureEventPositionTutorialElement::Update()
{
    if (Input::hasTouchBegun())
        Hide();
}

} // namespace rummage
