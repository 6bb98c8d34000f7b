// The popup "levelEditorSelectItem": a searchable list of the random item, the random item of each tag and every
// item of the catalogue. A tap closes it with "item". "special" = false leaves out special items, and "tags" = false
// the random forms.
#pragma once

#include "tools/leveleditor/popups/LevelEditorPopup.h"

#include <vector>

namespace rummage {

class InputField;
class LevelEditorSelectItemElement;

class LevelEditorSelectItemPopup : public LevelEditorPopup {
public:
    /// Shows the entries whose label or id holds the text, in any case.
    void ApplyFilter(const std::string& search);

private:
    void OnBind() override;
    void OnShow(const Params& params) override;
    void OnPicked(const std::string& id);

    Ref<InputField> m_search;
    std::vector<Ref<LevelEditorSelectItemElement>> m_elements;
    bool m_showsSpecial = true;
    bool m_showsTags = true;
};

} // namespace rummage
