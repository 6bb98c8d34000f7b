// The base of the level editor's popups: Escape presses "CloseButton", which closes canceled, and they make no
// sound. Their lists scroll slowly under the mouse wheel. They hand back their result only through the close
// callback.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class Object;

/// Every scroll view under root moves 20 units a wheel notch, for fine placing in long editor lists.
void SetEditorScrollSensitivity(const Object& root);

class LevelEditorPopup : public Popup {
public:
    std::string showSoundID() const override { return ""; }
    std::string hideSoundID() const override { return ""; }

protected:
    void OnInit() final;
    /// Once, when it is made: bind children here.
    virtual void OnBind() { }
    void OnUpdate() override { ClickOnBackKey(); }
    /// Only "CloseButton" is known here.
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
