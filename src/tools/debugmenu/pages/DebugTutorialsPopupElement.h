// A row of the tutorials page: a tutorial's name with a switch for whether it is done, and a button with its level
// that moves the player's progress there.
#pragma once

#include "level/tutorials/TutorialProperties.h"
#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

class ToggleSwitch;

class DebugTutorialsPopupElement : public DebugControl {
public:
    static constexpr std::string_view PREFAB_PATH = "DebugTutorialsPopupElement";
    /// After the level button has moved the progress.
    using ClickCallback = std::function<void(DebugTutorialsPopupElement&)>;

    static DebugTutorialsPopupElement& Create(
        Object& parent, const TutorialProperties& properties, ClickCallback callback, bool isTop, bool isBottom);

    const TutorialProperties& properties() const { return m_properties; }
    /// Shows again whether the tutorial is done.
    void Refresh() override;

private:
    void OnToggled(bool isOn);
    void OnLevelClicked();

    TutorialProperties m_properties;
    ClickCallback m_clickCallback;
    Ref<ToggleSwitch> m_toggle;
};

} // namespace rummage
