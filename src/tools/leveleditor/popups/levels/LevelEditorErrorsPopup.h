// The popup "levelEditorErrors": a row for each issue handed in "errors".
#pragma once

#include "tools/leveleditor/popups/LevelEditorPopup.h"

namespace rummage {

class LevelEditorErrorsPopup : public LevelEditorPopup {
private:
    void OnShow(const Params& params) override;
};

} // namespace rummage
