/*
 * Runs the level editor's screen: OnInit binds its parts, OnShow loads a level, and
 * OnButtonClicked turns button names into calls on the LevelEditor model, into popups or into a
 * change of screen. The level to open is given by the model's mode and, for standard levels, by
 * the profile's savedLevel and difficulty, so these are set before a load. Popups answer through
 * callbacks, several of which end in Reopen. OnShow mutes the sound and the editor moves the
 * profile's savedLevel about, so PlayTest and Leave put back what the next screen needs.
 */
#include "tools/leveleditor/screen/LevelEditorScreen.h"

#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/tweens/Tweener.h"
#include "app/widgets/ToggleSwitch.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "config/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/Input.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "tools/leveleditor/model/LevelEditor.h"
#include "tools/leveleditor/model/LevelEditorCursor.h"
#include "tools/leveleditor/model/LevelEditorFolder.h"
#include "tools/leveleditor/popups/LevelEditorPopup.h"
#include "tools/leveleditor/popups/levels/LevelEditorValidatorIssue.h"
#include "tools/leveleditor/reports/LevelEditorItemReport.h"
#include "tools/leveleditor/reports/LevelEditorLevelReport.h"
#include "tools/leveleditor/screen/LevelEditorComplexityButton.h"
#include "tools/leveleditor/screen/LevelEditorTooltip.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace rummage {
namespace {

using Severity = ValidationIssue::Severity;

/// The keys that act with Control or Command held, and the buttons that they press.
constexpr std::pair<const char*, const char*> SHORTCUTS[]
    = {{"s", "SaveButton"}, {"o", "LoadButton"}, {"n", "AddButton"}, {"z", "UndoButton"}, {"t", "TagsButton"}};

/// What a play test plays at its value as designed, whatever the player's segment.
constexpr std::string_view MULTIPLIER_KEYS[]
    = {"game.goalItemsMultiplier", "game.boardItemsMultiplier", "game.boardItemsMultiplierBraze",
        "game.levelTimeMultiplier", "game.levelTimeMultiplier2", "game.levelTimeMultiplier2Braze"};

/// The issue counter's look for its severity: background, glyph, and the colour of glyph and number.
struct CounterLook {
    Severity severity;
    char32_t glyph;
    Color ink;
};

/// The counter's glyphs, drawn from the editor's own icons.
std::string GlyphText(char32_t glyph)
{
    constexpr std::pair<char32_t, const char*> ICONS[]
        = {{U'\uF057', "ErrorGlyph"}, {U'\uF05A', "InfoGlyph"}, {U'\uF071', "WarningGlyph"}};
    // The glyph has to be one of those in ICONS, because the entry found is used without a test
    // for the end; a new glyph in UpdateIssuesButton needs its icon here.
    const auto icon = std::ranges::find(ICONS, glyph, &std::pair<char32_t, const char*>::first);
    return fmt::format("<sprite=\"LevelEditor/{}\">", icon->second);
}

ProfileProgress& progress()
{
    return Profile::instance().progress();
}

// Toggles between the two variants: EASY gives NORMAL, and anything else gives EASY.
LevelDifficulty Other(LevelDifficulty difficulty)
{
    return difficulty == LevelDifficulty::EASY ? LevelDifficulty::NORMAL : LevelDifficulty::EASY;
}

} // namespace

void LevelEditorScreen::OnInit()
{
    m_levelEditor = object().GetInChildren<LevelEditor>();
    m_levelEditor->Init();
    m_levelTitle = Bind<TextGraphic>("LevelTitle");
    m_levelItemCount = Bind<TextGraphic>("LevelItemCount");
    m_itemCountWarning = Bind("ItemCountWarning");
    m_contextMenu = Bind("ContextMenu");
    m_loadDifficultyText = Bind<TextGraphic>("LoadDifficultyButtonText");
    m_copyDifficultyText = Bind<TextGraphic>("CopyDifficultyButtonText");
    m_snapToggle = Bind<ToggleSwitch>("SnapItemCountToggle");
    m_playButton = Bind<PointerHandler>("PlayButton");
    m_validIndicator = Bind("ValidIndicator");
    m_issuesButton = Bind("IssuesButton");
    m_issueCounterBackground = Bind<Graphic>("IssueCounterBackground");
    m_issueCounterIcon = Bind<TextGraphic>("IssueCounterIcon");
    m_issueCounterText = Bind<TextGraphic>("IssueCounterText");
    m_complexityButton = Bind<LevelEditorComplexityButton>("ComplexityButton");
    m_shortcuts = Bind<LevelEditorTooltip>("Shortcuts");
    m_toast = Bind<Tweener>("Toast");
    m_toastText = Bind<TextGraphic>("ToastText");
    m_toast->setActive(false);
    SetEditorScrollSensitivity(object());
}

void LevelEditorScreen::OnShow(const Params& params)
{
    // The level index and the volume are noted before the editor changes either; read after the
    // mute below, the volume to restore would be 0.
    m_originalLevelIndex = progress().savedLevel;
    m_originalVolume = SoundEffectManager::instance().volume();
    SoundEffectManager::instance().setVolume(0);
    MusicManager::Pause();
    HideMenu();
    m_complexityButton->Reset();
    m_levelEditor->mode = params.Get("mode", LevelMode::STANDARD);
    // Subscribed ahead of the load, so that a validation change raised while loading already
    // reaches this screen.
    LevelEditor::OnValidationStateChanged.Subscribe(this, &LevelEditorScreen::OnValidationStateChanged);
    m_levelEditor->Load();
    // On stands for a snap of 3 and off for 1. The toggle is set before its handler is subscribed,
    // so showing the model's value does not write it back.
    m_snapToggle->Set(m_levelEditor->snap() == 3);
    m_snapToggle->OnValueChanged.Subscribe(this, [this](bool isOn) { m_levelEditor->setSnap(isOn ? 3 : 1); });
    UpdateTitles();
    UpdateIssuesButton();
}

void LevelEditorScreen::OnHide()
{
    // The manager and the toggle may be gone already when the screen is hidden during a teardown,
    // hence the two checks. The volume and the music are not restored here but in PlayTest and
    // Leave.
    if (LevelManager::IsAlive())
        LevelManager::instance().ResetMetaProperties();
    LevelEditor::OnValidationStateChanged.Unsubscribe(this);
    if (m_snapToggle)
        m_snapToggle->OnValueChanged.Unsubscribe(this);
}

void LevelEditorScreen::UpdateTitles()
{
    // With no title to give, the text shown before stays. Update calls this every frame, so the
    // title follows the dirty flag without an event for it.
    if (const auto title = LevelEditorCursor::Title(m_levelEditor->mode, m_levelEditor->dirty()))
        m_levelTitle->setText(*title);
    const int count = m_levelEditor->count();
    m_levelItemCount->setText(fmt::format("{0} item{1}", count, count >= 2 ? "s" : ""));
}

// Shows either the valid mark or the issue counter. Only errors block the play button; warnings
// and infos leave it usable.
void LevelEditorScreen::UpdateIssuesButton()
{
    const auto& issues = m_levelEditor->issues();
    const auto counted = [&issues](Severity severity) {
        return static_cast<int>(std::ranges::count(issues, severity, &LevelEditorIssue::severity));
    };
    m_issuesButton->setActive(!issues.empty());
    m_validIndicator->setActive(issues.empty());
    m_playButton->setInteractable(counted(Severity::ERROR) == 0);
    if (issues.empty())
        return;
    constexpr Color LIGHT = Rgb(0xD2D2D4);
    // The worst severity present decides the look, and only its own issues are counted: 2 errors
    // and 3 warnings show 2 as errors, while 3 warnings and 4 infos show 3 as warnings.
    const CounterLook look = counted(Severity::ERROR) > 0 ? CounterLook{Severity::ERROR, U'\uF057', LIGHT}
        : counted(Severity::WARNING) == 0                 ? CounterLook{Severity::INFO, U'\uF05A', LIGHT}
                                                          : CounterLook{Severity::WARNING, U'\uF071', Rgb(0x1C1C1E)};
    // The colour is looked up by the severity's enum value, so SEVERITY_COLORS must keep the order
    // of Severity.
    m_issueCounterBackground->setColor(LevelEditorValidatorIssue::SEVERITY_COLORS[static_cast<size_t>(look.severity)]);
    m_issueCounterIcon->setText(GlyphText(look.glyph));
    m_issueCounterIcon->setColor(look.ink);
    m_issueCounterText->setText(std::to_string(counted(look.severity)));
    m_issueCounterText->setColor(look.ink);
}

void LevelEditorScreen::Update()
{
    // The title, count and warning are refreshed before the input check, so they stay current
    // while input is disabled.
    UpdateTitles();
    m_itemCountWarning->setActive(m_levelEditor->count() > LevelEditor::MAX_ITEMS);
    if (!IsInputEnabled())
        return;
    // One back press closes one thing: the context menu first, then the shortcut list, and only
    // with both closed does it press the button that leaves the editor. The frame's shortcuts are
    // skipped after it.
    if (Input::TakeBack()) {
        if (m_contextMenu->isActive())
            HideMenu();
        else if (m_shortcuts->visible())
            m_shortcuts->setVisible(false);
        else
            SimulatePress("BackButton");
        return;
    }
    HandleShortcuts();
}

// Handles at most one shortcut a frame, since each match returns. Those in SHORTCUTS press the
// real button, so they do nothing when Find does not give one.
void LevelEditorScreen::HandleShortcuts()
{
    for (const auto& [key, button] : SHORTCUTS) {
        if (Input::wasKeyPressed(key, true))
            return SimulatePress(button);
    }
    if (Input::wasKeyPressed("r", true))
        return m_levelEditor->Load();
    for (const int delta : {1, -1}) {
        if (Input::wasKeyPressed(delta > 0 ? "right" : "left", true)) {
            // Step moves the cursor by one level, forward for right and back for left; when it
            // reports no move, the open level is left alone and not loaded again.
            if (!LevelEditorCursor::Step(m_levelEditor->mode, delta))
                return;
            m_levelEditor->Load();
            return UpdateTitles();
        }
    }
    // Both keys do the same, because there are just two variants to toggle between. Going through
    // the button's branch keeps the question about unsaved changes.
    if (Input::wasKeyPressed("up", true) || Input::wasKeyPressed("down", true))
        OnButtonClicked("LoadDifficultyButton");
}

void LevelEditorScreen::SimulatePress(const std::string& buttonName)
{
    if (const Ref<Button> button = Find<Button>(buttonName))
        button->Click();
}

void LevelEditorScreen::ShowToast(const std::string& message, float delay)
{
    // The message is captured by value, since the caller's string may be gone by the time the
    // delayed call runs.
    AfterUnscaled(delay, [this, message] {
        m_toastText->setText(message);
        m_toast->setActive(true);
        m_toast->Play();
    });
}

void LevelEditorScreen::HideMenu()
{
    m_contextMenu->setActive(false);
}

void LevelEditorScreen::ShowMenu()
{
    // The labels are written at each opening because the difficulty may have changed since the
    // last one: on EASY they read "Load Normal Variant" and "Copy to Normal".
    const std::string other = progress().difficulty == LevelDifficulty::EASY ? "Normal" : "Easy";
    m_loadDifficultyText->setText(fmt::format("Load {0} Variant", other));
    m_copyDifficultyText->setText(fmt::format("Copy to {0}", other));
    m_contextMenu->setActive(true);
}

// With a clean level the action runs before this returns; with a dirty one it runs later, from the
// popup's callback, or not at all if the designer cancels. Callers must therefore put everything
// that depends on the answer inside the action.
void LevelEditorScreen::AskThen(const std::function<void()>& action)
{
    if (!m_levelEditor->dirty())
        return action();
    // The action is copied into the callback, as the reference passed in does not outlive this
    // call.
    PopupManager::instance().Show("levelEditorUnsavedChanges", {this, [action](bool canceled, const Params&) {
                                                                    if (!canceled)
                                                                        action();
                                                                }});
}

void LevelEditorScreen::OnButtonClicked(const std::string& name)
{
    PopupManager& popups = PopupManager::instance();
    const Popup::ClosedCallback reload{this, &LevelEditorScreen::OnReloadingPopupClosed};
    // The context menu is closed before the command runs, so that it does not stay open with a
    // popup or a newly loaded level. A command added to the menu needs its name here as well as a
    // branch below; names without a branch do no more than this.
    const std::string_view hidesMenu[] = {"OpenFolderButton", "LoadDifficultyButton", "LevelTitle",
        "GenerateReportsButton", "AspectRatioButton", "ValidateButton", "ReloadButton", "ImportMetadataButton",
        "ExportMetadataButton", "ExportBundleButton", "CloseContextMenuButton", "ClearButton", "OpenJSONFileButton",
        "CopyDifficultyButton", "ReplaceItemButton", "ReplaceAllItemsButton"};
    if (std::ranges::find(hidesMenu, name) != std::end(hidesMenu))
        HideMenu();

    if (name == "OpenFolderButton") {
        OpenFolder();
    } else if (name == "UndoButton") {
        m_levelEditor->Undo();
    } else if (name == "LoadDifficultyButton" || name == "LevelTitle") {
        AskThen([this] { SwitchDifficulty(); });
    } else if (name == "SaveButton") {
        m_levelEditor->Save();
        UpdateIssuesButton();
    } else if (name == "GenerateReportsButton") {
        LevelEditorLevelReport::Generate();
        LevelEditorItemReport::Generate();
        ShowToast("Reports written");
    } else if (name == "ComplexityButton") {
        m_complexityButton->Check(m_levelEditor->level(), progress().difficulty);
    } else if (name == "AspectRatioButton") {
        popups.Show("levelEditorSelectAspectRatio");
    } else if (name == "AddButton") {
        popups.Show("levelEditorSelectTemplate", {this, &LevelEditorScreen::OnSelectTemplatePopupClosed});
    } else if (name == "ValidateButton") {
        popups.Show("levelEditorValidator", {this, &LevelEditorScreen::OnValidatorPopupClosed});
    } else if (name == "PlayButton") {
        PlayTest();
    } else if (name == "ReloadButton") {
        m_levelEditor->Load();
    } else if (name == "BackButton") {
        AskThen([this] { Leave(); });
    } else if (name == "IssuesButton") {
        popups.Show("levelEditorErrors", {}, {{"errors", m_levelEditor->issues()}});
    } else if (name == "ItemBrowserButton") {
        // The browser can close with another level to open, so unsaved changes are asked about
        // before it is shown, not after a choice has been made.
        AskThen([this] {
            PopupManager::instance().Show(
                "levelEditorItemBrowser", {this, &LevelEditorScreen::OnSelectLevelPopupClosed}, {{"scan", true}});
        });
    } else if (name == "ClearButton") {
        m_levelEditor->Clear();
        UpdateTitles();
    } else if (name == "OpenJSONFileButton") {
        OpenJSONFile();
    } else if (name == "ShowButton") {
        m_shortcuts->setVisible(true);
    } else if (name == "MoreButton") {
        ShowMenu();
    } else if (name == "TagsButton") {
        // The callback object is copied into the action, which may run after this method has
        // returned. On closing without cancel it loads the level again, so that changes the popup
        // made to level files show up in the editor.
        AskThen([reload] { PopupManager::instance().Show("levelEditorTagManager", reload); });
    } else if (name == "CopyDifficultyButton") {
        CopyToOtherDifficulty();
    } else if (name == "ReplaceItemButton") {
        AskThen([reload] { PopupManager::instance().Show("levelEditorReplaceItem", reload); });
    } else if (name == "ReplaceAllItemsButton") {
        AskThen([reload] { PopupManager::instance().Show("levelEditorReplaceAllItems", reload); });
    } else if (name == "LoadButton") {
        AskThen([this] {
            PopupManager::instance().Show("levelEditorSelectLevel",
                {this, &LevelEditorScreen::OnSelectLevelPopupClosed}, {{"mode", m_levelEditor->mode}});
        });
    }
}

void LevelEditorScreen::SwitchDifficulty()
{
    progress().difficulty = Other(progress().difficulty);
    Reopen();
}

// Loads whatever mode and cursor now point to and refreshes the display. Callers change mode,
// level or difficulty first.
void LevelEditorScreen::Reopen()
{
    m_levelEditor->Load();
    UpdateTitles();
    UpdateIssuesButton();
}

void LevelEditorScreen::CopyToOtherDifficulty()
{
    // The copy is made from file to file, so edits not yet saved would be missing from it.
    if (m_levelEditor->dirty())
        return ShowToast("Can't copy: Level has unsaved changes");
    // A variant of the standard level at the cursor is not what is open in another mode.
    if (m_levelEditor->mode != LevelMode::STANDARD)
        return ShowToast("Can't copy: a holiday level has no other variant");
    // The source is fixed before the popup opens, so the copy runs in the direction that the
    // warning named. From EASY at level 12, the easy file of level 12 is copied over the normal
    // one, and the normal one is then opened.
    const LevelDifficulty source = progress().difficulty;
    const char* popup
        = source == LevelDifficulty::EASY ? "levelEditorCopyToNormalWarning" : "levelEditorCopyToEasyWarning";
    PopupManager::instance().Show(
        popup, {this, [this, source](bool canceled, const Params&) {
                    if (canceled)
                        return;
                    const int level = progress().savedLevel;
                    if (!LevelEditorFolder::Copy(
                            LevelManager::GetPath(level, source), LevelManager::GetPath(level, Other(source))))
                        return ShowToast("Can't copy: the file could not be written");
                    // The difficulty changes only after the copy has succeeded; after a failure
                    // the source stays open.
                    progress().difficulty = Other(source);
                    m_levelEditor->Load();
                    UpdateTitles();
                    ShowToast(source == LevelDifficulty::EASY ? "Copied Easy to Normal" : "Copied Normal to Easy");
                }});
}

// The two pickers name the challenge differently, "challengeID" from the level popups and "id"
// from the validator, hence the key parameter. Missing values fall back to a standard level, index
// 1, NORMAL. For a mode other than the two handled here, only the mode is changed and no cursor is
// moved.
void LevelEditorScreen::OpenChosenLevel(const Params& result, std::string_view challengeKey)
{
    const auto mode = result.Get("mode", LevelMode::STANDARD);
    if (mode == LevelMode::HOLIDAY_CHALLENGE) {
        LevelEditorCursor::OpenHolidayChallengeLevel(result.Get<std::string>(challengeKey), result.Get("level", 0));
    } else if (mode == LevelMode::STANDARD) {
        // The profile's own saved level serves as the editor's cursor; Leave puts the original
        // index back.
        progress().savedLevel = result.Get("level", 1);
        progress().difficulty = result.Get("difficulty", LevelDifficulty::NORMAL);
    }
    m_levelEditor->mode = mode;
    Reopen();
}

void LevelEditorScreen::OnSelectLevelPopupClosed(bool canceled, const Params& result)
{
    if (!canceled)
        OpenChosenLevel(result, "challengeID");
}

void LevelEditorScreen::OnValidatorPopupClosed(bool canceled, const Params& result)
{
    if (!canceled)
        OpenChosenLevel(result, "id");
}

void LevelEditorScreen::OnSelectTemplatePopupClosed(bool canceled, const Params& result)
{
    // A template has to bring both variants; a result with only one of them adds nothing.
    if (canceled || !result.Has("normal") || !result.Has("easy"))
        return;
    m_levelEditor->Add(result.Get<LevelProperties>("normal"), result.Get<LevelProperties>("easy"));
    UpdateTitles();
}

void LevelEditorScreen::OnReloadingPopupClosed(bool canceled, const Params&)
{
    if (!canceled)
        Reopen();
}

// A score belongs to the level as it was when sent, so it is cleared here. The flag passed in is
// not needed, because the issue list itself tells what to show.
void LevelEditorScreen::OnValidationStateChanged(bool)
{
    m_complexityButton->Reset();
    UpdateIssuesButton();
}

void LevelEditorScreen::PlayTest()
{
    // Saved first, so that the check for errors below works on the level as it now stands. Any
    // error opens the list of issues in place of the game.
    m_levelEditor->Save();
    UpdateIssuesButton();
    const auto& issues = m_levelEditor->issues();
    if (std::ranges::any_of(issues, &LevelEditorIssue::isError))
        return PopupManager::instance().Show("levelEditorErrors", {}, {{"errors", issues}});
    const bool challengeLevel = m_levelEditor->mode == LevelMode::HOLIDAY_CHALLENGE;
    // The game asks the challenge for its level, and a locked challenge has none to give.
    if (challengeLevel && !LevelEditorCursor::CanPlayHolidayChallengeLevel())
        return ShowToast("Can't play: the holiday challenge is locked");
    for (const std::string_view key : MULTIPLIER_KEYS)
        Config::instance().SetValue(key, 1.f);
    Fader::instance().Show();
    // A failed write ends the test here, with the fader taken away again, before the attempts and
    // the saved game in the profile are cleared.
    if (!m_levelEditor->Save())
        return Fader::instance().Hide();
    // The test starts without earlier attempts or a half-played game carried into it.
    progress().attempts = 0;
    progress().savedGame = Json();
    SoundEffectManager::instance().setVolume(m_originalVolume);
    MusicManager::Resume();
    // The file just written, and not what a bundle, remote levels or the item packs would play in its place.
    LevelManager::instance().forceEmbedded = true;
    // The flag is set for every kind of level, so a standard level also clears one left by an
    // earlier challenge test. Without an existing manager there is nothing to set.
    if (HolidayChallengeManager* challenge = HolidayChallengeManager::existing())
        challenge->setInChallengeLevel(challengeLevel);
    // The level just saved, whatever tutorial the designer's own progress has missed on the way to it. A challenge
    // would read its level where the save points, so it is handed the file written, read back as its catalogue names
    // it.
    const std::optional<LevelProperties> saved
        = challengeLevel ? LevelEditorCursor::Find(LevelMode::HOLIDAY_CHALLENGE) : std::nullopt;
    ScreenManager::instance().SetScreen(
        "game", {{"applyEase", false}, {"playsMissedTutorial", false}, {"level", saved}}, true);
}

void LevelEditorScreen::Leave()
{
    // Undoes what the editor borrowed: the saved level returns to the index noted in OnShow,
    // whichever levels were opened since. PlayTest leaves it alone, because there the level being
    // edited is the one to play.
    progress().savedLevel = m_originalLevelIndex;
    SoundEffectManager::instance().setVolume(m_originalVolume);
    MusicManager::Resume();
    Fader::instance().Show();
    ScreenManager& screens = ScreenManager::instance();
    // With no screen to go back to, for instance when the editor was the first one shown, the game
    // screen is opened instead.
    if (screens.canNavigateBack())
        screens.Back();
    else
        screens.SetScreen("game", {{"applyEase", false}}, true);
}

void LevelEditorScreen::OpenFolder()
{
    // Only makes sure that the folder exists. One already there is no error, and a failure to
    // create it passes without a message.
    std::error_code ignored;
    std::filesystem::create_directories(LevelEditorFolder::Path("Levels"), ignored);
}

void LevelEditorScreen::OpenJSONFile()
{
    // Opening files is left to the desktop; the file's place is all that the editor knows.
    (void)LevelEditorFolder::Path(LevelEditorCursor::Path(m_levelEditor->mode), m_levelEditor->mode);
}

} // namespace rummage
