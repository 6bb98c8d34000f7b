// The screen "levelEditor": hosts the editor's model, shows the open level's title, item count and issues, turns its
// buttons and shortcuts into editor operations, runs a play test of the open level and guards unsaved changes.
// Sound effects are muted and the music paused while it is shown.
#pragma once

#include "app/windows/Screen.h"
#include "level/data/LevelTypes.h"

#include <functional>

namespace rummage {

class Graphic;
class LevelEditor;
class LevelEditorComplexityButton;
class LevelEditorTooltip;
class PointerHandler;
class TextGraphic;
class ToggleSwitch;
class Tweener;

class LevelEditorScreen : public Screen {
public:
    LevelEditor& editor() const { return *m_levelEditor; }

    /// Presses the child button of that name, if there is one.
    void SimulatePress(const std::string& buttonName);
    /// At the end of this frame and `delay` real seconds later.
    void ShowToast(const std::string& message, float delay = 0);
    void UpdateTitles();
    void UpdateIssuesButton();

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;

    void HandleShortcuts();
    void HideMenu();
    void ShowMenu();
    /// Runs `action` at once, or after the designer agrees to drop unsaved changes.
    void AskThen(const std::function<void()>& action);
    void SwitchDifficulty();
    void Reopen();
    /// The level that a picker closed with: its "mode", "level" and "difficulty", and a holiday challenge level's
    /// challenge under `challengeKey`.
    void OpenChosenLevel(const Params& result, std::string_view challengeKey);
    void CopyToOtherDifficulty();
    void PlayTest();
    void Leave();
    void OpenFolder();
    void OpenJSONFile();

    void OnValidationStateChanged(bool valid);
    void OnSelectLevelPopupClosed(bool canceled, const Params& result);
    void OnValidatorPopupClosed(bool canceled, const Params& result);
    void OnSelectTemplatePopupClosed(bool canceled, const Params& result);
    void OnReloadingPopupClosed(bool canceled, const Params& result);

    Ref<LevelEditor> m_levelEditor;
    Ref<TextGraphic> m_levelTitle;
    Ref<TextGraphic> m_levelItemCount;
    Ref<Object> m_itemCountWarning;
    Ref<Object> m_contextMenu;
    Ref<TextGraphic> m_loadDifficultyText;
    Ref<TextGraphic> m_copyDifficultyText;
    Ref<ToggleSwitch> m_snapToggle;
    Ref<PointerHandler> m_playButton;
    Ref<Object> m_validIndicator;
    Ref<Object> m_issuesButton;
    Ref<Graphic> m_issueCounterBackground;
    Ref<TextGraphic> m_issueCounterIcon;
    Ref<TextGraphic> m_issueCounterText;
    Ref<LevelEditorComplexityButton> m_complexityButton;
    /// The list of keyboard shortcuts.
    Ref<LevelEditorTooltip> m_shortcuts;
    Ref<Tweener> m_toast;
    Ref<TextGraphic> m_toastText;
    int m_originalLevelIndex = 0;
    float m_originalVolume = 1;
};

} // namespace rummage
