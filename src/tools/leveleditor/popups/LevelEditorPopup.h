// The base of the level editor's popups: Escape presses "CloseButton", which closes canceled, and they make no
// sound. They hand back their result only through the close callback.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class LevelEditorPopup : public Popup {
public:
    std::string showSoundID() const override { return ""; }
    std::string hideSoundID() const override { return ""; }

protected:
    void OnUpdate() override { ClickOnBackKey(); }
    /// Only "CloseButton" is known here.
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
