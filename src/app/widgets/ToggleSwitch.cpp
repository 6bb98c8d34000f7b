/*
 * Keeps the chosen side apart from the transition towards it. setOn changes the side at once and
 * starts the timer, Update blends colours and slides the thumb, and Set ends the transition by
 * showing the final look. OnValueChanged comes from Update alone, after the slide, so listeners
 * learn of a touch later than isOn does.
 */
#include "app/widgets/ToggleSwitch.h"

#include "app/audio/SoundEffectManager.h"
#include "base/Easing.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"

namespace rummage {

// Attribute names are put together from three pieces: the prefix "background" gives
// "backgroundColorOn" and "backgroundSpriteOn".
void ToggleSwitch::Part::Read(Properties& properties, const std::string& prefix)
{
    for (const auto& [suffix, look] : {std::pair{"On", &on}, {"Off", &off}, {"Disabled", &disabled}}) {
        properties.Read(prefix + "Color" + suffix, look->color);
        properties.Read(prefix + "Sprite" + suffix, look->picture);
    }
}

void ToggleSwitch::Part::Show(const Look& look) const
{
    graphic->setColor(look.color);
    // The cast throws std::bad_cast if the graphic is not an Image, so only a part with a picture
    // named has to be one.
    if (!look.picture.empty())
        dynamic_cast<Image&>(*graphic).setPicture(look.picture);
}

void ToggleSwitch::setOn(bool isOn)
{
    // Asking for the side it is already on or heading to neither restarts the slide nor repeats
    // the sound.
    if (std::exchange(m_isOn, isOn) == isOn)
        return;
    m_isTurning = true;
    m_timer = 0;
    if (!m_soundEffectID.empty())
        SoundEffectManager::Play(m_soundEffectID);
}

void ToggleSwitch::Set(bool isOn)
{
    m_isOn = isOn;
    // Cancels a transition under way, and with it the event that would have ended it.
    m_isTurning = false;
    ShowSide();
    m_thumb.graphic->rectTransform().setAnchoredPosition(isOn ? m_thumbOffsetOn : m_thumbOffsetOff);
}

void ToggleSwitch::ReadProperties(Properties& properties)
{
    PointerHandler::ReadProperties(properties);
    properties.Read("startOn", m_isOn);
    properties.Read("transitionDuration", m_transitionDuration);
    properties.Read("soundEffect", m_soundEffectID);
    properties.Read("thumbOffsetOn", m_thumbOffsetOn);
    properties.Read("thumbOffsetOff", m_thumbOffsetOff);
    m_background.Read(properties, "background");
    m_thumb.Read(properties, "thumb");
}

void ToggleSwitch::OnCreate()
{
    m_background.graphic = Bind<Graphic>("Background");
    m_thumb.graphic = Bind<Graphic>("Thumb");
    // Both graphics must be bound by now, as Set draws on them.
    Set(m_isOn);
}

void ToggleSwitch::Update()
{
    if (!m_isTurning)
        return;
    m_timer += Time::unscaledDeltaTime();
    // A duration of zero ends here too, before the division below.
    if (m_timer >= m_transitionDuration) {
        // The transition is over before the event is raised, so a listener may call setOn and
        // start a new one.
        Set(m_isOn);
        return OnValueChanged.Raise(m_isOn);
    }

    const float progress = m_timer / m_transitionDuration;
    // Measured from the off side in both directions: a quarter of the way to off is 0.75. One
    // blend then serves both.
    const float towardsOn = m_isOn ? progress : 1 - progress;
    // Only colours blend; pictures change when Set shows the final look.
    for (const Part* part : {&m_background, &m_thumb})
        part->graphic->setColor(Lerp(part->off.color, part->on.color, towardsOn));
    m_thumb.graphic->rectTransform().setAnchoredPosition(
        Easing::Apply(m_thumbOffsetOff, m_thumbOffsetOn, towardsOn, 1, Easing::IN_OUT_QUADRATIC));
}

void ToggleSwitch::OnPointerDown(const Pointer&)
{
    // Touches during a slide are dropped, so each slide begun by a touch runs from a resting side.
    if (m_isTurning)
        return;
    setOn(!m_isOn);
    OnPressed.Raise();
}

void ToggleSwitch::ShowSide()
{
    // Disabled comes before on and off, so a disabled switch shows its side only by the thumb's
    // place.
    for (const Part* part : {&m_background, &m_thumb})
        part->Show(isSwitchedOff() ? part->disabled : m_isOn ? part->on : part->off);
}

} // namespace rummage
