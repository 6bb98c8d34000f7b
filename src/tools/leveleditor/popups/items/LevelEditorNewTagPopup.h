// The popup "levelEditorNewTag": a name for a new tag, handed back as "tag".
#pragma once

#include "tools/leveleditor/popups/LevelEditorPopup.h"

namespace rummage {

class LevelEditorNewTagPopup : public LevelEditorPopup {
private:
    void OnShow(const Params&) override;
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
