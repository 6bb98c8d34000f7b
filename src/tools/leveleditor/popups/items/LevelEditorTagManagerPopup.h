// The popup "levelEditorTagManager": the catalogue's tags, and the items that carry the selected one, which can be
// replaced, removed or added to; "NewTagButton" names a new tag. "DoneButton" writes the item catalogue back, has the
// running catalogue read its tags again and closes it, so that the screen reloads the level; "CloseButton" drops the
// changes.
#pragma once

#include "tools/leveleditor/popups/LevelEditorPopup.h"

#include "engine/values/Json.h"

#include <vector>

namespace rummage {

class LevelEditorTagManagerTagElement;

class LevelEditorTagManagerPopup : public LevelEditorPopup {
public:
    void SelectTag(const std::string& tag);
    /// The items that carry the tag, in catalogue order.
    std::vector<std::string> ItemsOf(const std::string& tag) const;
    void AddTag(const std::string& tag);
    void Retag(const std::string& from, const std::string& to);
    void Untag(const std::string& id);
    void TagItem(const std::string& id);
    /// The catalogue file as it would be written.
    std::string CatalogueText() const;

private:
    void OnShow(const Params&) override;
    void OnButtonClicked(const std::string& name) override;
    void ShowTags();
    void ShowItems();
    /// The catalogue record of that id; null when there is none.
    Json* RecordOf(const std::string& id);

    /// The records of the catalogue file, in its order.
    std::vector<Json> m_records;
    std::vector<std::string> m_tags;
    std::string m_selected;
    std::vector<Ref<LevelEditorTagManagerTagElement>> m_tagElements;
};

} // namespace rummage
