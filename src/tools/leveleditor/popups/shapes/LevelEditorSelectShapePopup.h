// The popup "levelEditorSelectShape": no shape, and every shape of the catalogue. A tap closes it with "shape".
#pragma once

#include "tools/leveleditor/popups/LevelEditorPopup.h"

namespace rummage {

class LevelEditorSelectShapePopup : public LevelEditorPopup {
private:
    void OnBind() override;
};

} // namespace rummage
