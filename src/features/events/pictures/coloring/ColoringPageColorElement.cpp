/*
 * Fills a swatch's graphics from a colour's details and passes its taps on to a callback. Init
 * finds the children and then applies the lock state and the colour; it may be called again to
 * reuse the swatch for another colour, which replaces the callback as well. The parts looked up
 * with Find are optional and tested before use, while those from Bind are used directly, so Init
 * has to precede the update methods.
 */
#include "features/events/pictures/coloring/ColoringPageColorElement.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <utility>

namespace rummage {

void ColoringPageColorElement::Init(const ColorsDetails& color, Clicked onClicked, bool registerClick, bool unlocked)
{
    m_registerClick = registerClick;
    m_button = object().Get<Button>();
    // The exchange returns the old flag and sets it in one step: the first Init subscribes, later
    // ones do not. Otherwise a swatch set up twice would report each tap twice.
    if (m_button && !std::exchange(m_isListening, true))
        m_button->OnClick.Subscribe(this, &ColoringPageColorElement::OnButtonClicked);
    m_onButtonClicked = std::move(onClicked);
    // A switched-off button is drawn grey; a swatch that takes no taps keeps its colour.
    if (m_button)
        m_button->setComponentEnabled(registerClick);
    m_animator = Find<Animator>("AnimationContainer");
    m_colorPalette = Bind("ColorPalette");
    m_colorBase = Bind<Graphic>("ColorBase");
    m_colorShadow = Bind<Graphic>("ColorShadow");
    m_colorHighlight = Bind<Graphic>("ColorHighlight");
    m_colorSpark = Find("ColorSparkly");
    m_colorGradient = Bind<Graphic>("ColorGradientBase");
    m_specificColor = Bind<Image>("Color");
    m_selection = Find("Selection");
    // Both updates touch the children found above, so they come last.
    UpdateUnlockState(unlocked);
    UpdateColor(color);
}

void ColoringPageColorElement::UpdateUnlockState(bool unlocked)
{
    m_unlocked = unlocked;
    // Only the palette is switched, so a locked swatch still holds its colour details and can be
    // unlocked without setting the colour again.
    m_colorPalette->setActive(unlocked);
}

void ColoringPageColorElement::UpdateColor(const ColorsDetails& color)
{
    m_colorDetails = color;
    if (m_colorSpark)
        m_colorSpark->setActive(color.isParticles);
    m_colorGradient->object().setActive(color.isGradient);
    // Hidden first because ApplyColorSprite shows it only when the picture exists; a swatch reused
    // for a plain colour would otherwise keep the last gradient's picture.
    m_specificColor->object().setActive(false);
    if (color.isGradient) {
        m_colorGradient->setColor(color.color);
        ApplyColorSprite(*m_specificColor);
    }
    // The base is drawn opaque whatever the colour's alpha, so 0.3 becomes 1 here, while the
    // gradient above keeps it.
    m_colorBase->setColor(Color(Vec3(color.color), 1));
    m_colorShadow->setColor(color.shadow);
    m_colorHighlight->setColor(color.highlight);
}

void ColoringPageColorElement::ApplyColorSprite(Image& image) const
{
    if (m_colorDetails.name.empty() || !Pictures::Exists(m_colorDetails.name))
        return;
    image.setPicture(m_colorDetails.name);
    image.object().setActive(true);
}

void ColoringPageColorElement::UpdateRegisterClick(bool registerClick)
{
    m_registerClick = registerClick;
    if (m_button)
        m_button->setComponentEnabled(registerClick);
}

void ColoringPageColorElement::OnButtonClicked()
{
    // A swatch may be set up with an empty callback, and calling that would throw.
    if (m_registerClick && m_onButtonClicked)
        m_onButtonClicked(*this);
}

void ColoringPageColorElement::PlayUnlockAnimation()
{
    if (m_animator)
        m_animator->Play("In");
}

void ColoringPageColorElement::PlayIdleAnimation()
{
    m_isSelected = true;
    if (m_selection)
        m_selection->setActive(true);
    if (m_animator) {
        // A trigger left over from an earlier StopIdleAnimation could end the new idle at once, so
        // it is cleared before the clip plays.
        m_animator->ResetTrigger("EndIdle");
        m_animator->Play("Idle");
    }
}

void ColoringPageColorElement::StopIdleAnimation()
{
    m_isSelected = false;
    if (m_selection)
        m_selection->setActive(false);
    // The selection mark goes at once, while the animator is only asked to leave its idle.
    if (m_animator)
        m_animator->SetTrigger("EndIdle");
}

} // namespace rummage
