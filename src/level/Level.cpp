// Level's life cycle, its states and its timer.
#include "level/Level.h"

#include "app/audio/SoundEffectManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "level/LevelHooks.h"
#include "level/board/Board.h"
#include "level/board/Selection.h"
#include "level/board/shapes/Shape.h"
#include "level/boosters/AutoHint.h"
#include "level/boosters/Boosters.h"
#include "level/boosters/FreezeTime.h"
#include "level/boosters/Magnet.h"
#include "level/collector/CollectiblesCollector.h"
#include "level/collector/Collector.h"
#include "level/specials/ExtraTime.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

namespace rummage {
namespace {

// Set by Init and not by Create, so a level that has only been made is not yet the current one.
PerRun<Ref<Level>> s_current;

} // namespace

Ref<Level> Level::Create()
{
    return Templates::Instantiate<Level>("LevelSet", Scene::instance().root());
}

Level* Level::current()
{
    return s_current->get();
}

void Level::Init(Object& gameplayOverlay)
{
    *s_current = this;
    m_gameplayOverlay = gameplayOverlay;
    // All parts are bound before the first one is initialised, because the calls below hand parts
    // to each other.
    m_board = Bind<Board>("Board");
    m_collector = Bind<Collector>("Tray");
    m_collectiblesCollector = Bind<CollectiblesCollector>("CollectiblesCollector");
    m_selection = Bind<Selection>("Selection");
    m_shape = Bind<Shape>("Shape");
    m_boosters = Bind<Boosters>("Boosters");

    m_board->Init();
    m_collector->Init(*m_board);
    m_collectiblesCollector->Init(*m_board);
    // Passes a callback in place of a copy, so the selection reads the tray's ids as they are when
    // it asks.
    m_selection->Init([this] { return m_collector->itemIds(); });
    // Must come before the boosters receive the level, since stats() dereferences this optional.
    m_stats.emplace(*m_board);
    m_boosters->Init(*this);
    m_paused = false;
}

void Level::OnEnable()
{
    // These events outlive the level and know it by `this`, so each subscription here needs its
    // counterpart in OnDisable.
    Collector::OnFull.Subscribe(this, &Level::OnCollectorFull);
    Collector::OnMatchEnded.Subscribe(this, [this](Collector&, const Items& items) { OnItemsMatched(items); });
    Collector::OnAdded.Subscribe(this, [this](Collector&, Item& item) { OnItemAdded(item); });
    Collector::OnRemoved.Subscribe(this, [this](Collector&, Item* item) {
        // The event can come without an item; the goals then stay as they are.
        if (item)
            m_goals.Revert(*item);
    });
    CollectiblesCollector::OnCollectEnded.Subscribe(this, &Level::OnCollectEnded);
    Magnet::OnUsed.Subscribe(this, &Level::OnMagnetUsed);
    Profile::instance().player().OnCoinCountChanged.Subscribe(this, &Level::OnCoinCountChanged);
}

void Level::OnDisable()
{
    Collector::OnFull.Unsubscribe(this);
    Collector::OnMatchEnded.Unsubscribe(this);
    Collector::OnAdded.Unsubscribe(this);
    Collector::OnRemoved.Unsubscribe(this);
    CollectiblesCollector::OnCollectEnded.Unsubscribe(this);
    Magnet::OnUsed.Unsubscribe(this);
    Profile::instance().player().OnCoinCountChanged.Unsubscribe(this);
}

// Only the current level restores the time scale. An older one, destroyed after its successor's
// Init, must not set time running under a successor that is paused.
void Level::OnDestroy()
{
    // Nothing else would start scaled time again.
    if (m_paused && current() == this)
        Time::setTimeScale(1);
}

Board& Level::board() const
{
    return *m_board;
}

Collector& Level::collector() const
{
    return *m_collector;
}

Selection& Level::selection() const
{
    return *m_selection;
}

void Level::SetGameArea(const Rect& area)
{
    // The board takes the area first, because the shape is then fitted to bounds read back from
    // the board.
    m_board->SetGameArea(area);
    m_shape->FitInBounds(m_board->generationBounds());
}

void Level::setPaused(bool paused)
{
    // Resuming switches picking on whatever the state, so a caller that resumes outside GAME_ON
    // must switch it off again if it is not wanted.
    m_paused = paused;
    m_selection->setPicking(!paused);
    Time::setTimeScale(paused ? 0 : 1);
}

void Level::Clear()
{
    m_board->Clear();
    m_collector->Reset();
    m_shape->Reset();
    m_boosters->Reset();
    LevelHooks::boardResets.CallAll(*this);
}

void Level::End()
{
    // Clearing comes before DONE, so that the listeners of OnComplete find the board already
    // emptied.
    Clear();
    SetState(State::DONE);
}

void Level::CheatWin()
{
    if (m_state == State::PREGAME_BOOSTS_DELAY || m_state == State::GAME_ON)
        SetState(State::OUTRO);
}

void Level::CheatTimeUp()
{
    // Only empties the clock. The defeat follows from UpdateGameOn by the usual path, so extra
    // time boosters and a moving tray still delay it, and during the boosts delay nothing ends
    // until GAME_ON.
    if (m_state == State::PREGAME_BOOSTS_DELAY || m_state == State::GAME_ON)
        m_timeRemaining = 0;
}

void Level::SetState(State state)
{
    // State and timer are set before any event is raised, so listeners see the new state, and the
    // delays that Update measures count from its entry.
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::INITIAL: break;
    case State::INTRO:
        ReportStartedAnalytics();
        HandleLevelStartedWinInRow();
        OnStarted.Raise(*this);
        break;
    case State::GOLDEN_PEARL_INTRO:
    case State::PREGAME_BOOSTS_DELAY: m_selection->setPicking(false); break;
    case State::GAME_ON:
        m_selection->setPicking(true);
        m_boosters->autoHint().StartActivationTimer();
        break;
    case State::OUTRO:
        m_selection->setPicking(false);
        OnCleared.Raise(*this);
        break;
    case State::VICTORY: HandleVictory(); break;
    case State::DEFEAT_TIME_UP:
        SoundEffectManager::Play("defeatTimeUp");
        // Pausing also ends picking. Update has no case for either defeat, so the level stays in
        // it until a call from elsewhere, such as End, moves it on.
        setPaused(true);
        OnDefeatTimeUp.Raise(*this);
        break;
    case State::DEFEAT_COLLECTOR_FULL:
        SoundEffectManager::Play("defeatCollectorFull");
        setPaused(true);
        OnDefeatCollectorFull.Raise(*this);
        break;
    case State::DONE: OnComplete.Raise(*this); break;
    }
}

void Level::Update()
{
    // Adds scaled time, so the waits below stand still while the level is paused.
    m_timer += Time::deltaTime();
    switch (m_state) {
    case State::INTRO:
        // The mode is tested first, so the hooks are not asked for other modes. Once held, Update
        // does nothing more for the level, since GOLDEN_PEARL_INTRO falls to the default case.
        if (m_mode == Mode::STANDARD && LevelHooks::introHolds.First(*this))
            SetState(State::GOLDEN_PEARL_INTRO);
        else
            ContinueIntroPhase();
        break;
    case State::PREGAME_BOOSTS_DELAY:
        // With a delay of 0 this already holds at the first update in this state.
        if (m_timer >= m_preGameBoostsDelay)
            SetState(State::GAME_ON);
        break;
    case State::GAME_ON: UpdateGameOn(); break;
    case State::OUTRO:
        if (m_timer >= OUTRO_DURATION)
            SetState(State::VICTORY);
        break;
    default: break;
    }
}

void Level::UpdateGameOn()
{
    // Paused, stopped or frozen time is left out of the statistics too, so totalDuration and
    // totalFrames cover the same frames.
    if (!m_paused && m_timerTicking && !m_boosters->freezeTime().isActive()) {
        setTimeRemaining(m_timeRemaining - Time::deltaTime());
        m_stats->totalDuration += Time::deltaTime();
        ++m_stats->totalFrames;
    }
    // Stands outside the block above, so that a clock emptied by other means is noticed even while
    // the timer is stopped or frozen. The setter stops at 0: with 0.01 seconds left, a frame of
    // 0.016 gives 0, not a negative time.
    if (m_timeRemaining > 0)
        return;

    m_selection->Reset();
    // Active extra time boosters put off the defeat. Returning here leaves picking on, and the
    // check is repeated at the next update.
    if (m_boosters->extraTime().activeBoosters() > 0)
        return;
    m_selection->setPicking(false);
    // What is still on its way to the tray may yet win the level.
    if (!m_collector->animating())
        SetState(State::DEFEAT_TIME_UP);
}

} // namespace rummage
