// The popup "levelEditorSelectLevel": a searchable list of every standard level in both variants, and of every level
// of the holiday challenges on the calendar. A tap closes it with the entry's "mode", "level", "difficulty" and
// "challengeID". "levels" limits it to those standard levels.
#pragma once

#include "level/data/LevelTypes.h"
#include "profile/core/ProfileProgress.h"
#include "tools/leveleditor/popups/LevelEditorPopup.h"

#include <map>
#include <vector>

namespace rummage {

class Button;
class InputField;
class TextGraphic;

class LevelEditorSelectLevelPopup : public LevelEditorPopup {
public:
    struct Entry {
        /// Counted from 0.
        int index = 0;
        LevelDifficulty difficulty = LevelDifficulty::NORMAL;
        /// Of a holiday challenge level.
        std::string challengeID;
        std::string text;
    };

    static constexpr int ELEMENT_LIMIT = 100;
    static constexpr std::string_view BUTTON_PREFAB_PATH = "LevelEditorSelectLevelButton";

    void SetMode(LevelMode mode);
    /// Shows the entries whose text, in lower case and without "(", holds `search`.
    void ApplyFilter(const std::string& search);

private:
    void OnBind() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
    void OnSearchInputChanged(const std::string& text);

    Ref<Object> m_container;
    Ref<InputField> m_searchInputField;
    Ref<Object> m_searchResetButton;
    Ref<Button> m_standardModeButton;
    Ref<Button> m_holidayChallengeModeButton;
    std::map<LevelMode, std::vector<Entry>> m_entries;
    std::vector<Ref<Object>> m_elements;
    std::map<std::string, Entry, std::less<>> m_entryPerElement;
    LevelMode m_mode = LevelMode::STANDARD;
    int m_elementLimit = ELEMENT_LIMIT;
};

} // namespace rummage
