// The tester's gestures on the heads-up display. Each acts only while the screen is idle and the debug menu is
// unlocked.
#include "analytics/DebugUnlock.h"
#include "app/widgets/gestures/LongPressDetector.h"
#include "app/widgets/gestures/MultiTapDetector.h"
#include "app/windows/PopupManager.h"
#include "engine/values/Enum.h"
#include "engine/values/Strings.h"
#include "gameflow/GameScreen.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/boosters/BoosterButton.h"
#include "level/Level.h"
#include "level/LevelHooks.h"
#include "level/board/Board.h"
#include "level/data/LevelManager.h"
#include "level/goals/Goals.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {
namespace {

/// A challenge level put on the calendar and due to play; none when its challenge or file is missing.
std::optional<LevelProperties> PickChallengeLevel(const Params& result)
{
    const auto id = result.Get<std::string>("challengeID");
    // Two things can be missing: the outer optional is empty when no slot answers for the
    // challenge, the inner one when the level it found has no properties.
    const std::optional<ChallengeLevel> picked = LevelHooks::pickedChallengeLevels.First(id, result.Get("level", 0));
    return picked ? picked->properties : std::nullopt;
}

/// A standard level made the saved one, from a fresh start; none when its file is missing.
std::optional<LevelProperties> PickStandardLevel(const Params& result)
{
    const int index = result.Get("level", 1);
    const auto difficulty = result.Get("difficulty", LevelDifficulty::NORMAL);
    // Looked up before the progress is touched, so a missing file leaves the player's saved level
    // as it was.
    std::optional<LevelProperties> properties = LevelManager::instance().GetProperties(index, difficulty);
    if (!properties)
        return std::nullopt;
    ProfileProgress& progress = Profile::instance().progress();
    progress.savedLevel = index;
    progress.difficulty = difficulty;
    // The saved game belongs to the level being replaced and must not be resumed under the new
    // index.
    progress.savedGame = Json();
    progress.matchMade = false;
    progress.attempts = 0;
    return properties;
}

} // namespace

// Called once from OnInit, so the subscriptions are tied to the screen itself and not to
// m_showing, which ends at each hide. Each handler asks isDebugEnabled when the gesture happens,
// so unlocking the menu later takes effect without binding again.
void GameScreen::BindDebugGestures()
{
    // The method pointer is captured by value, as this helper's arguments are gone by the time of
    // a press.
    const auto onLongPress = [this](std::string_view name, void (Level::*cheat)()) {
        Bind(name)->GetOrAdd<LongPressDetector>().OnLongPress.Subscribe(this, [this, cheat] {
            if (isDebugEnabled())
                (*m_level.*cheat)();
        });
    };
    onLongPress("TimerContainer", &Level::CheatTimeUp);
    onLongPress("Goals", &Level::CheatWin);
    Bind("LevelTexts")->GetOrAdd<LongPressDetector>().OnLongPress.Subscribe(this, [this] {
        if (!isDebugEnabled())
            return;
        m_level->setPaused(true);
        PopupManager::instance().Show(
            "levelEditorSelectLevel", {this, &GameScreen::OnDebugSelectLevelPopupClosed}, {{"mode", m_level->mode()}});
    });
    Bind("LevelTexts")->GetOrAdd<MultiTapDetector>().OnMultiTap.Subscribe(this, [this] {
        if (!isDebugEnabled())
            return;
        // Paused here by hand, because the hook opens its page without OpenDebugPopup; the
        // callback handed over resumes the level.
        m_level->setPaused(true);
        GameScreenHooks::prototyping(Popup::ClosedCallback(this, &GameScreen::OnDebugPopupClosed));
    });
    Bind("Goals")->GetOrAdd<MultiTapDetector>().OnMultiTap.Subscribe(this, [this] {
        if (isDebugEnabled())
            OpenDebugPopup("debug", {});
    });
}

bool GameScreen::isDebugEnabled() const
{
    // Looks only at the state and the unlock, and so asks for less than isInPlay.
    return m_state == State::IDLE && DebugUnlock::unlocked();
}

void GameScreen::OpenDebugPopup(std::string_view popup, const Params& params)
{
    m_level->setPaused(true);
    PopupManager::instance().Show(popup, {this, &GameScreen::OnDebugPopupClosed}, params);
}

void GameScreen::setShowDebug(bool showDebug)
{
    m_showDebug = showDebug;
    // Shows the change at once. While the figures are on, Update also renews them in each idle
    // frame.
    RefreshLevelText();
}

void GameScreen::OnDebugSelectLevelPopupClosed(bool canceled, const Params& result)
{
    if (canceled)
        return m_level->setPaused(false);
    std::optional<LevelProperties> properties;
    switch (result.Get("mode", LevelMode::STANDARD)) {
    case LevelMode::HOLIDAY_CHALLENGE: properties = PickChallengeLevel(result); break;
    case LevelMode::STANDARD: properties = PickStandardLevel(result); break;
    default: return;
    }
    // Nothing was found to play, so the level in play goes on.
    if (!properties)
        return m_level->setPaused(false);
    for (const Ref<BoosterButton>& button : m_boosterButtons)
        button->Refresh();
    // Plays directly instead of through StartLevel, so a level that fails to load does not send
    // the tester to the main screen. It reuses the area that the level already has.
    if (m_level->Play(m_gameArea, &*properties, true))
        RefreshLevelText();
    else
        m_level->setPaused(false);
}

// With index 11, original index 4, 30 items and 18 remaining, the text begins "LEVEL 12 normal
// (5)" and goes on with "30 items (18/12)". The bracketed level number appears only where the two
// indices differ.
std::string GameScreen::DebugLevelText() const
{
    const Level& level = *m_level;
    const std::string difficulty
        = level.superEaseFactor() < 1 ? "super easy" : ToLower(EnumName(Profile::instance().progress().difficulty));
    const int items = level.board().count();
    const int remaining = level.goals().remaining();
    const std::string original
        = level.index() == level.originalIndex() ? "" : fmt::format(" ({0})", level.originalIndex() + 1);
    return fmt::format("LEVEL {0} {1}{2}\n{3} items ({4}/{5})\nEase {6}, Complexity {7}, Assist {8:.2f}",
        level.index() + 1, difficulty, original, items, remaining, items - remaining, level.ease(), level.complexity(),
        level.stats().assist);
}

// The popup may have changed what the buttons and the level text show, so both are read again.
void GameScreen::OnDebugPopupClosed()
{
    m_level->setPaused(false);
    for (const Ref<BoosterButton>& button : m_boosterButtons)
        button->Refresh();
    RefreshLevelText();
}

} // namespace rummage
