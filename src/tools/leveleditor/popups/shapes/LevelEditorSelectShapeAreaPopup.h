// The popup "levelEditorSelectShapeArea": the level's shape ("shape"), on which a press picks an area; it closes
// with "area" a moment later, so that the choice shows. The digit keys choose an area without closing it.
#pragma once

#include "tools/leveleditor/popups/LevelEditorPopup.h"

namespace rummage {

class SelectShapeAreaControl;

class LevelEditorSelectShapeAreaPopup : public LevelEditorPopup {
public:
    /// Real seconds between a press and the close.
    static constexpr float CLOSE_DELAY = 0.25f;

    SelectShapeAreaControl& control() const { return *m_control; }

private:
    void OnBind() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnAreaSelected(int area);

    Ref<SelectShapeAreaControl> m_control;
};

} // namespace rummage
