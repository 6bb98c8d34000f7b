// The popup "levelEditorSelectTemplate": reads the built-in levels, then offers the blank level or a level of a
// chosen complexity as the template pair of a new level. It closes with "normal" and "easy".
#pragma once

#include "tools/leveleditor/model/CatalogueScan.h"
#include "tools/leveleditor/popups/LevelEditorPopup.h"

#include <map>

namespace rummage {

class Graphic;

class LevelEditorSelectTemplatePopup : public LevelEditorPopup {
public:
    enum class State { INITIAL, SCANNING, IDLE };

    void SetState(State state);
    State state() const { return m_state; }
    /// A random scanned level of that complexity between the indices; 0 when there is none.
    int GetLevelIndexForComplexity(int complexity, LevelDifficulty difficulty, int minIndex, int maxIndex) const;

private:
    void OnBind() override;
    void OnShow(const Params&) override { SetState(State::INITIAL); }
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    State m_state = State::INITIAL;
    CatalogueScan m_scan;
    Ref<Object> m_scanningContainer;
    Ref<Graphic> m_progressBar;
    Ref<Object> m_idleContainer;
    std::map<std::pair<int, LevelDifficulty>, LevelProperties> m_levels;
};

} // namespace rummage
