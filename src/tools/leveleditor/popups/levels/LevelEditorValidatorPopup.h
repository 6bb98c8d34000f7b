// The popup "levelEditorValidator": checks every built-in level in both variants, a few a frame, and lists what it
// finds. A row closes it with that level's "mode", "id", "level" and "difficulty".
#pragma once

#include "tools/leveleditor/model/CatalogueScan.h"
#include "tools/leveleditor/model/LevelEditorIssue.h"
#include "tools/leveleditor/popups/LevelEditorPopup.h"

namespace rummage {

class Graphic;
class TextGraphic;

class LevelEditorValidatorPopup : public LevelEditorPopup {
public:
    bool isScanning() const { return m_scanning; }

private:
    void OnBind() override;
    void OnShow(const Params&) override;
    void OnUpdate() override;
    void OnIssueClicked(const LevelEditorIssue& issue);

    CatalogueScan m_scan;
    bool m_scanning = false;
    int m_issueCount = 0;
    Ref<Object> m_list;
    Ref<Graphic> m_progressBar;
    Ref<Object> m_scanningContainer;
    Ref<TextGraphic> m_summary;
};

} // namespace rummage
