#include "features/events/pictures/picture/NewPictureEventPositionTutorialElement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Input.h"
#include "features/events/pictures/picture/PictureEventButton.h"

namespace rummage {

void NewPictureEventPositionTutorialElement::Show(PictureEventButton& button)
{
    object().setActive(true);
    Object& lifted = button.object();
    m_button = &lifted;
    m_buttonParent = lifted.parent();
    m_buttonIndex = lifted.siblingIndex();
    m_anchoredPosition = lifted.Get<RectTransform>()->anchoredPosition();
    m_localScale = lifted.localScale();
    m_localRotation = lifted.localRotation();
    lifted.SetParent(*Bind("Background"), true);

    // The row puts the button in either of its cells: its bubble stands beside it, on the side of the screen's middle.
    const Rect place = lifted.Get<RectTransform>()->RectIn(object());
    const auto holder = Bind<RectTransform>("ButtonPlace");
    holder->setSize(place.size());
    holder->setAnchoredPosition(place.center());
    const bool standsOnTheRight = place.center().x > object().Get<RectTransform>()->rect().center().x;
    Bind("ButtonPlace/TooltipOnTheLeft")->setActive(standsOnTheRight);
    Bind("ButtonPlace/TooltipOnTheRight")->setActive(!standsOnTheRight);
}

void NewPictureEventPositionTutorialElement::Hide()
{
    if (m_button && m_buttonParent) {
        // Back by its own local pose: its world pose would keep the lift's offset from the row's slot.
        m_button->SetParent(*m_buttonParent);
        m_button->setSiblingIndex(m_buttonIndex);
        m_button->setLocalScale(m_localScale);
        m_button->setLocalRotation(m_localRotation);
        m_button->Get<RectTransform>()->setAnchoredPosition(m_anchoredPosition);
    }
    object().Destroy();
}

void NewPictureEventPositionTutorialElement::Update()
{
    if (Input::hasTouchBegun())
        Hide();
}

} // namespace rummage
