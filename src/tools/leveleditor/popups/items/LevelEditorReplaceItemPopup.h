// The popup "levelEditorReplaceItem". From a row ("item" given) it closes with the "item" that replaces the row's.
// From the screen it asks which item of the open level to replace and by what, and rewrites both of the level's
// files before it closes, for the screen reloads the level. The named popup of every level holds only its reach.
#pragma once

#include "tools/leveleditor/popups/LevelEditorPopup.h"

#include <vector>

namespace rummage {

class TextGraphic;

class LevelEditorReplaceItemPopup : public LevelEditorPopup {
public:
    /// Replaces `from` by `to` in the goals and boards of these levels, both variants; the number of files written.
    static int Replace(const std::vector<int>& indices, const std::string& from, const std::string& to);

protected:
    /// Counted from 0.
    virtual std::vector<int> LevelIndices() const;

private:
    void OnBind() override;
    void OnShow(const Params& params) override;
    void ShowChoices(const std::vector<std::string>& ids, const std::string& heading);
    void OnPicked(const std::string& id);

    Ref<Object> m_list;
    Ref<TextGraphic> m_heading;
    /// The row's item, or the item chosen to be replaced; empty while none is.
    std::string m_from;
    bool m_fromRow = false;
};

/// The popup "levelEditorReplaceAllItems": the same over every built-in level.
class LevelEditorReplaceAllItemsPopup : public LevelEditorReplaceItemPopup {
private:
    std::vector<int> LevelIndices() const override;
};

} // namespace rummage
