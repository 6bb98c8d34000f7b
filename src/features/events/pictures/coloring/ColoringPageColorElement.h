// One swatch of the colouring page's palette: a colour's base, shadow and highlight, sparkles for a sparkling colour
// and its picture for a gradient. While locked it shows only its empty slot. A tap reports the swatch.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UiComponent.h"
#include "features/events/pictures/coloring/ColoringEventProperties.h"

#include <functional>

namespace rummage {

class Animator;
class Button;
class Graphic;
class Image;
class Object;

class ColoringPageColorElement final : public UiComponent {
public:
    using ColorsDetails = ColoringEventProperties::ColorsDetails;
    using Clicked = std::function<void(ColoringPageColorElement&)>;

    /// Shows the colour; taps report to `onClicked` only while `registerClick` holds.
    void Init(const ColorsDetails& color, Clicked onClicked, bool registerClick, bool unlocked);
    void UpdateUnlockState(bool unlocked);
    void UpdateColor(const ColorsDetails& color);
    void UpdateRegisterClick(bool registerClick);

    const ColorsDetails& colorDetails() const { return m_colorDetails; }
    bool isUnlocked() const { return m_unlocked; }

    /// The swatch appearing on the palette.
    void PlayUnlockAnimation();
    /// The wobble of the selected colour, until StopIdleAnimation.
    void PlayIdleAnimation();
    void StopIdleAnimation();
    /// Whether it wobbles as the selected colour.
    bool isSelected() const { return m_isSelected; }

private:
    void OnButtonClicked();
    void ApplyColorSprite(Image& image) const;

    ColorsDetails m_colorDetails;
    Ref<Object> m_colorPalette;
    Ref<Graphic> m_colorBase;
    Ref<Graphic> m_colorShadow;
    Ref<Graphic> m_colorHighlight;
    Ref<Object> m_colorSpark;
    Ref<Graphic> m_colorGradient;
    Ref<Image> m_specificColor;
    Ref<Object> m_selection;
    Ref<Button> m_button;
    Ref<Animator> m_animator;
    bool m_registerClick = true;
    bool m_unlocked = true;
    bool m_isSelected = false;
    bool m_isListening = false;
    Clicked m_onButtonClicked;
};

} // namespace rummage
