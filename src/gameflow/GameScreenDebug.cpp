// The tester's gestures on the heads-up display. Each acts only while the screen is idle and the debug menu is
// unlocked.
#include "analytics/DebugUnlock.h"
#include "app/widgets/gestures/LongPressDetector.h"
#include "app/widgets/gestures/MultiTapDetector.h"
#include "app/windows/PopupManager.h"
#include "gameflow/GameScreen.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/boosters/BoosterButton.h"
#include "level/Level.h"

namespace rummage {

void GameScreen::BindDebugGestures()
{
    const auto onLongPress = [this](std::string_view name, void (Level::*cheat)()) {
        Bind(name)->GetOrAdd<LongPressDetector>().OnLongPress.Subscribe(this, [this, cheat] {
            if (isDebugEnabled())
                (*m_level.*cheat)();
        });
    };
    onLongPress("TimerContainer", &Level::CheatTimeUp);
    onLongPress("Goals", &Level::CheatWin);
    Bind("LevelTexts")->GetOrAdd<MultiTapDetector>().OnMultiTap.Subscribe(this, [this] {
        if (!isDebugEnabled())
            return;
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
    return m_state == State::IDLE && DebugUnlock::unlocked();
}

void GameScreen::OpenDebugPopup(std::string_view popup, const Params& params)
{
    m_level->setPaused(true);
    PopupManager::instance().Show(popup, {this, &GameScreen::OnDebugPopupClosed}, params);
}

void GameScreen::OnDebugPopupClosed()
{
    m_level->setPaused(false);
    for (const Ref<BoosterButton>& button : m_boosterButtons)
        button->Refresh();
    RefreshLevelText();
}

} // namespace rummage
