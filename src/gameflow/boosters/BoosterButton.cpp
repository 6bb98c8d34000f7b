/*
 * Runs one booster button through its locked, ready and free states and decides when it should
 * draw attention. Init has to come first, as it builds the setting keys and binds the objects that
 * SetState and Update use. Game events set the highlight timer back, and Update counts it down
 * while the booster is free or worth suggesting. The stock is read from the profile each frame
 * while the button is ready, so purchases and rewards show up without a signal.
 */
#include "gameflow/boosters/BoosterButton.h"

#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "gameflow/boosters/BoosterInfo.h"
#include "level/Level.h"
#include "level/boosters/Boosters.h"
#include "level/boosters/FreezeTime.h"
#include "level/boosters/Magnet.h"
#include "level/boosters/Shuffle.h"
#include "level/boosters/Undo.h"
#include "level/collector/Collector.h"
#include "level/items/Item.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSettings.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr float FREE_HIGHLIGHT_CYCLE_DURATION = 2;
/// From a change of the tray to the undo button's highlight.
constexpr float HIGHLIGHT_DELAY = 0.75f;

/// In the order of BoosterButton::Highlight.
constexpr std::string_view HIGHLIGHT_SETTINGS[]
    = {"idleThreshold", "interval", "remainingTimeThreshold", "slotsThreshold"};

bool AreHighlightsOn()
{
    // The player's hints setting and the configuration must both allow it; without a configured
    // value highlights stay off.
    return Profile::instance().settings().general.hints && Config::instance().GetValue("game.boosts.highlights", false);
}

} // namespace

void BoosterButton::ReadProperties(Properties& properties)
{
    properties.ReadChoice("boost", m_type, {"shuffle", "magnet", "freezeTime", "undo"});
}

void BoosterButton::Init(Level& level)
{
    m_level = level;
    // The keys must exist before Refresh, because SetState reads the idle threshold. For the
    // magnet the second one is "game.boosts.magnet.highlight.interval".
    for (size_t i = 0; i < std::size(HIGHLIGHT_SETTINGS); ++i)
        m_highlightKeys[i] = booster().KeyOf(fmt::format("highlight.{}", HIGHLIGHT_SETTINGS[i]));
    m_button = Bind<Button>(name() + "Button");
    m_highlightAnimator = m_button->object().Get<Animator>();
    m_boostAmount = Bind("BoostAmount");
    m_boostAmountText = Bind<Text>("BoostAmountText");
    m_plusButton = Bind("PlusButton");
    WatchForProgress();
    Refresh();
}

void BoosterButton::WatchForProgress()
{
    // Undo reacts to the tray alone. Freeze time subscribes to nothing, since its suggestion
    // depends on the clock. Magnet and shuffle wait anew whenever a goal item is attached or any
    // of the four boosters is used.
    if (m_type == BoostType::UNDO) {
        Collector::OnChanged.Subscribe(this, [this](Collector& collector) {
            // With a threshold of 2 the flag is set at 2 free slots and cleared at 3. Each change
            // of the tray also restarts the short delay, so quick moves hold the highlight back.
            m_collectorThreshold = HighlightSetting(SLOTS_THRESHOLD) >= static_cast<float>(collector.free());
            m_highlightTimer = HIGHLIGHT_DELAY;
        });
    } else if (m_type != BoostType::FREEZE_TIME) {
        Item::OnAttaching.Subscribe(this, [this](Item& item) {
            if (m_level->goals().Contains(item.id(), false))
                RestartIdleTimer();
        });
        Magnet::OnUsed.Subscribe(this, &BoosterButton::RestartIdleTimer);
        for (Event<>* used : {&Undo::OnUsed, &FreezeTime::OnUsed, &Shuffle::OnUsed})
            used->Subscribe(this, &BoosterButton::RestartIdleTimer);
    }
}

const BoosterInfo& BoosterButton::booster() const
{
    return BoosterInfo::Of(m_type);
}

Button& BoosterButton::button() const
{
    return *m_button;
}

void BoosterButton::Refresh()
{
    SetState(booster().isUnlocked() ? State::READY : State::LOCKED);
}

bool BoosterButton::Use(bool free) const
{
    switch (m_type) {
    case BoostType::SHUFFLE: return m_level->UseShuffle(free);
    case BoostType::MAGNET: return m_level->UseMagnet(free);
    case BoostType::FREEZE_TIME: return m_level->UseFreezeTime(free);
    case BoostType::UNDO: return m_level->UseUndo(free);
    }
    return true;
}

// Rebuilds the whole look, even for an unchanged state: a language change relies on that to
// rewrite the level text. It also restarts the timer and clears the tray flag until the tray next
// changes.
void BoosterButton::SetState(State state)
{
    m_state = state;
    m_collectorThreshold = false;
    // A free booster starts at 0, so its first highlight plays on the next Update.
    m_highlightTimer = state == State::READY ? HighlightSetting(IDLE_THRESHOLD) : 0;
    m_highlightAnimator->Stop();
    m_button->setActive(state != State::LOCKED);
    Bind("LockIcon")->setActive(state == State::LOCKED);
    Bind<Text>("LevelText")
        ->setText(StringManager::FormatString("gameScreenLockedLevelFormat", booster().unlockLevel()));
    // Forgetting the shown stock makes UpdateCounter write the text again even if the number is
    // the same.
    m_shownStock.reset();
    UpdateCounter();
}

void BoosterButton::UpdateCounter()
{
    const int stock = booster().balance();
    // An empty optional never equals a number, so the first call after a reset always writes.
    if (std::exchange(m_shownStock, stock) != stock)
        m_boostAmountText->setText(Format("{0}", stock));
    // A ready button shows either the amount or the plus sign. A locked or free one shows neither.
    m_boostAmount->setActive(m_state == State::READY && stock > 0);
    m_plusButton->setActive(m_state == State::READY && stock < 1);
}

void BoosterButton::Update()
{
    if (m_state == State::FREE) {
        TickHighlight(FREE_HIGHLIGHT_CYCLE_DURATION);
    } else if (m_state == State::READY) {
        UpdateCounter();
        // The order matters: TickHighlight comes last, so the timer stands still while highlights
        // are off or another booster is the better advice.
        if (AreHighlightsOn() && IsWorthSuggesting() && TickHighlight(HighlightSetting(INTERVAL)))
            ++m_level->stats().boosterHighlights;
    }
}

void BoosterButton::RestartIdleTimer()
{
    m_highlightTimer = HighlightSetting(IDLE_THRESHOLD);
}

bool BoosterButton::IsWorthSuggesting() const
{
    // A new player owns boosters that are still locked, and no button should give way to one of those.
    const auto canPress = [](BoostType type) {
        const BoosterInfo& info = BoosterInfo::Of(type);
        return info.balance() > 0 && info.isUnlocked();
    };
    if (!canPress(m_type) || m_level->state() != Level::State::GAME_ON)
        return false;

    // The threshold is read under this button's own key, so the four buttons agree on who gives
    // way only while their settings match.
    const bool isTimeShort = m_level->timeRemaining() <= HighlightSetting(REMAINING_TIME_THRESHOLD);
    // Once freeze time could help, the other three stay quiet, even while it is already active or
    // a second or less remains and its own button is quiet too.
    const bool freezeHelps = isTimeShort && canPress(BoostType::FREEZE_TIME);
    const bool magnetHelps = canPress(BoostType::MAGNET) && m_level->CanUseMagnet();
    switch (m_type) {
    case BoostType::FREEZE_TIME:
        return freezeHelps && m_level->timeRemaining() > 1 && !m_level->boosters().freezeTime().isActive();
    case BoostType::MAGNET: return !freezeHelps && magnetHelps;
    case BoostType::SHUFFLE: return !freezeHelps && !magnetHelps;
    case BoostType::UNDO:
        return !freezeHelps && !magnetHelps && !canPress(BoostType::SHUFFLE) && m_collectorThreshold
            && !m_level->collector().animating();
    }
    return false;
}

bool BoosterButton::TickHighlight(float interval)
{
    // The timer restarts at the full interval and drops any overshoot: 0.01 left and a frame of
    // 0.016 play the highlight and set it to `interval`. An interval of 0 would play it every
    // frame.
    m_highlightTimer -= Time::deltaTime();
    if (m_highlightTimer > 0)
        return false;
    m_highlightTimer = interval;
    m_highlightAnimator->Play("Highlight");
    return true;
}

float BoosterButton::HighlightSetting(Highlight setting) const
{
    return Config::instance().GetValue(m_highlightKeys[setting], 0.f);
}

} // namespace rummage
