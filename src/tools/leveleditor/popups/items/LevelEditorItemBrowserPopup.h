// The popup "levelEditorItemBrowser": the items of the catalogue; one chosen lists the levels that use it, and a
// level closes it with that level's "mode", "level" and "difficulty".
#pragma once

#include "tools/leveleditor/model/CatalogueScan.h"
#include "tools/leveleditor/popups/LevelEditorPopup.h"

#include <map>
#include <set>

namespace rummage {

class TextGraphic;

class LevelEditorItemBrowserPopup : public LevelEditorPopup {
public:
    /// The levels, counted from 0, and variants that name the item by its id.
    const std::set<std::pair<int, LevelDifficulty>>& UsesOf(const std::string& id) { return m_uses[id]; }
    bool isScanning() const { return m_scanning; }

private:
    void OnBind() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    void OnItemPicked(const std::string& id);

    CatalogueScan m_scan;
    bool m_scanning = false;
    std::map<std::string, std::set<std::pair<int, LevelDifficulty>>> m_uses;
    std::map<std::string, std::pair<int, LevelDifficulty>> m_levelPerButton;
    Ref<Object> m_items;
    Ref<Object> m_levels;
    Ref<TextGraphic> m_heading;
};

} // namespace rummage
