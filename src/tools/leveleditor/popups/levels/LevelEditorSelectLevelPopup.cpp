/*
 * Offers levels through a fixed pool of buttons that is relabelled for each search. OnShow builds
 * the entries of both modes and the pool, SetMode chooses which entries are searched, and
 * ApplyFilter lays the matches over the buttons. It also records in m_entryPerElement which entry
 * each button name stands for, and OnButtonClicked looks the tapped name up there to close with
 * the level.
 */
#include "tools/leveleditor/popups/levels/LevelEditorSelectLevelPopup.h"

#include "base/Utils.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Strings.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "level/data/LevelManager.h"

#include <fmt/core.h>

namespace rummage {
namespace {

// The index counts from 0 and the label from 1: index 4 with EASY gives "Level 5 (easy)".
LevelEditorSelectLevelPopup::Entry StandardEntry(int index, LevelDifficulty difficulty)
{
    return {index, difficulty, "", fmt::format("Level {0} ({1})", index + 1, ToLower(EnumName(difficulty)))};
}

/// Every level of every challenge on the holiday calendar, in its order.
std::vector<LevelEditorSelectLevelPopup::Entry> HolidayChallengeEntries()
{
    std::vector<LevelEditorSelectLevelPopup::Entry> entries;
    const HolidayChallengeManager* challenge = HolidayChallengeManager::existing();
    // Without a manager or its properties the holiday list is simply empty.
    if (!challenge || !challenge->properties())
        return entries;
    for (const HolidayChallengeSchedule& scheduled : challenge->properties()->challengesTimeSchedule) {
        for (int index = 0; index < scheduled.levelCount; ++index) {
            entries.push_back({index, LevelDifficulty::NORMAL, scheduled.id,
                fmt::format("{0} Level {1}", Utils::ToTitleCase(scheduled.id), index + 1)});
        }
    }
    return entries;
}

// Brings typed text to the form ApplyFilter compares with: "  Level 5 " becomes "level 5". Blank
// input becomes empty, which matches every entry.
std::string Searched(std::string_view text)
{
    return ToLower(Trim(text));
}

} // namespace

void LevelEditorSelectLevelPopup::OnBind()
{
    m_container = Bind<ScrollView>("LevelList")->content().object();
    m_searchInputField = Bind<InputField>("SearchInputField");
    m_searchResetButton = Bind("SearchResetButton");
    m_standardModeButton = Bind<Button>("StandardModeButton");
    m_holidayChallengeModeButton = Bind<Button>("HolidayChallengeModeButton");
    m_searchInputField->OnValueChanged.Subscribe(this, &LevelEditorSelectLevelPopup::OnSearchInputChanged);
}

void LevelEditorSelectLevelPopup::OnShow(const Params& params)
{
    m_entries.clear();
    std::vector<Entry>& standard = m_entries[LevelMode::STANDARD];
    const auto only = params.Get<std::vector<int>>("levels");
    const int count = LevelManager::instance().count();
    std::vector<int> indices = only;
    // Asks whether the parameter was given, not whether it is empty: an empty "levels" offers
    // nothing, while a missing one offers the whole catalogue.
    if (!params.Has("levels")) {
        for (int index = 0; index < count; ++index)
            indices.push_back(index);
    }
    for (const int index : indices) {
        for (const LevelDifficulty difficulty : {LevelDifficulty::NORMAL, LevelDifficulty::EASY})
            standard.push_back(StandardEntry(index, difficulty));
    }
    // Must follow the filling of the list. A given selection gets a button for each entry, so
    // three levels in two variants make six; otherwise the constant caps the pool.
    m_elementLimit = params.Has("levels") ? static_cast<int>(standard.size()) : ELEMENT_LIMIT;
    m_entries[LevelMode::HOLIDAY_CHALLENGE] = params.Has("levels") ? std::vector<Entry>() : HolidayChallengeEntries();

    for (const auto& element : m_elements)
        element->Destroy();
    m_elements.clear();
    for (int i = 0; i < m_elementLimit; ++i) {
        const Ref<Object> button = Templates::Instantiate(BUTTON_PREFAB_PATH, *m_container);
        // A failed instantiation ends the pool early; ApplyFilter goes by the size of m_elements,
        // so a shorter pool works.
        if (!button)
            break;
        // The number makes each name unique, as "Element 0007", which m_entryPerElement needs for
        // its keys.
        button->setName(fmt::format("Element {:04}", i));
        AddButtonListener(*button->Get<Button>(), button->name());
        m_elements.push_back(button);
    }
    m_searchInputField->Focus();
    m_searchResetButton->setActive(false);
    // Comes last, since it fills the buttons made above through ApplyFilter.
    SetMode(params.Get("mode", LevelMode::STANDARD));
}

// Disables the button of the current mode and filters again, so the typed search carries over to
// the other list.
void LevelEditorSelectLevelPopup::SetMode(LevelMode mode)
{
    m_mode = mode;
    m_standardModeButton->setInteractable(mode != LevelMode::STANDARD);
    m_holidayChallengeModeButton->setInteractable(mode != LevelMode::HOLIDAY_CHALLENGE);
    ApplyFilter(Searched(m_searchInputField->text()));
}

void LevelEditorSelectLevelPopup::ApplyFilter(const std::string& search)
{
    std::vector<const Entry*> matches;
    for (const Entry& entry : m_entries[m_mode]) {
        std::string text = ToLower(entry.text);
        // Dropping the bracket lets "5 easy" find "Level 5 (easy)", which is compared as "level 5
        // easy)".
        std::erase(text, '(');
        // Matches past the limit are left out: with a limit of 100, 250 hits show the first 100,
        // and a longer search reaches the rest.
        if (static_cast<int>(matches.size()) < m_elementLimit && text.find(search) != std::string::npos)
            matches.push_back(&entry);
    }
    // Old pairs must go, or a button could still stand for an entry of the previous search.
    m_entryPerElement.clear();
    for (size_t i = 0; i < m_elements.size(); ++i) {
        Object& button = *m_elements[i];
        button.setActive(i < matches.size());
        if (i >= matches.size())
            continue;
        button.GetInChildren<TextGraphic>()->setText(matches[i]->text);
        m_entryPerElement[button.name()] = *matches[i];
    }
}

void LevelEditorSelectLevelPopup::OnSearchInputChanged(const std::string& text)
{
    ApplyFilter(Searched(text));
    // Tests the raw text, so a search of spaces can be reset although it filters nothing.
    m_searchResetButton->setActive(!text.empty());
}

void LevelEditorSelectLevelPopup::OnButtonClicked(const std::string& name)
{
    if (name == "SearchResetButton") {
        m_searchInputField->setText("");
    } else if (name == "StandardModeButton") {
        SetMode(LevelMode::STANDARD);
    } else if (name == "HolidayChallengeModeButton") {
        SetMode(LevelMode::HOLIDAY_CHALLENGE);
    } else if (const auto entry = m_entryPerElement.find(name); entry != m_entryPerElement.end()) {
        Close(false,
            {{"mode", m_mode}, {"level", entry->second.index}, {"difficulty", entry->second.difficulty},
                {"challengeID", entry->second.challengeID}});
    } else {
        LevelEditorPopup::OnButtonClicked(name);
    }
}

} // namespace rummage
