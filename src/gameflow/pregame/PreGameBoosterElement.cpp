/*
 * Shows one booster as one of five states worked out from the player's level, the free period, the
 * stock and the saved choice. Refresh derives the state, SetState draws it, and a tap either flips
 * the choice in the profile or calls back to the owner. Update watches for the end of the free
 * period. The owner must set both callbacks before taps arrive.
 */
#include "gameflow/pregame/PreGameBoosterElement.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "backend/FeatureManagerBase.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

namespace rummage {

void PreGameBoosterElement::ReadProperties(Properties& properties)
{
    properties.ReadChoice("booster", m_type, {"extraTime", "superLightning"});
}

void PreGameBoosterElement::OnCreate()
{
    m_unlimitedText = Bind<Text>("UnlimitedText");
    object().Get<Button>()->OnClick.Subscribe(this, &PreGameBoosterElement::OnButtonClicked);
}

std::string PreGameBoosterElement::boosterName() const
{
    return m_type == PreGameBoostType::EXTRA_TIME ? "extraTime" : "superLightning";
}

// Returns a reference into the profile, so writing through it changes the player's own data.
PreGameBoost& PreGameBoosterElement::boost() const
{
    ProfilePlayer& player = Profile::instance().player();
    return m_type == PreGameBoostType::EXTRA_TIME ? player.extraTime : player.superLightning;
}

void PreGameBoosterElement::Refresh()
{
    const int unlockLevel = Config::instance().GetValue(Format("game.preGameBoosts.{0}.unlockLevel", boosterName()), 0);
    const int count = boost().count;
    Bind<Text>("LockedText")->setText(StringManager::FormatString("preGamePopupLockedLevelFormat", unlockLevel));
    Bind<Text>("AmountText")->setText(std::to_string(count));

    // The order sets the priority. A free period hides an empty stock: with a count of 0 the tile
    // shows UNLIMITED until the end time, then EMPTY, even if the booster is still marked as
    // selected.
    if (!FeatureManagerBase::HasReachedLevel(unlockLevel))
        SetState(State::LOCKED);
    else if (Clock::now() < boost().unlimitedEndTime)
        SetState(State::UNLIMITED);
    else if (count < 1)
        SetState(State::EMPTY);
    else
        SetState(boost().selected ? State::SELECTED : State::UNSELECTED);
}

void PreGameBoosterElement::OnButtonClicked()
{
    if (m_state == State::EMPTY) {
        emptyCallback(boosterName());
    } else if (m_state == State::UNLIMITED) {
        unlimitedCallback(m_type);
    } else if (m_state != State::LOCKED) {
        // Only SELECTED and UNSELECTED get here, so this flips the choice: UNSELECTED stores true,
        // SELECTED stores false. A locked tile ignores the tap.
        boost().selected = m_state == State::UNSELECTED;
        Profile::Save();
        SetState(boost().selected ? State::SELECTED : State::UNSELECTED);
    }
}

void PreGameBoosterElement::SetState(State state)
{
    // Pairs each state with its child, so exactly one of the five views is on. EMPTY uses the
    // child "Add".
    static constexpr std::pair<State, const char*> VIEWS[]{{State::LOCKED, "Locked"}, {State::SELECTED, "Selected"},
        {State::UNSELECTED, "Unselected"}, {State::EMPTY, "Add"}, {State::UNLIMITED, "Unlimited"}};

    m_state = state;
    Bind("Open")->setActive(state != State::LOCKED);
    for (const auto& [viewState, view] : VIEWS)
        Bind(view)->setActive(viewState == state);
    // Fills in the time left at once instead of leaving old text until the next Update.
    RefreshUnlimitedTimer();
}

void PreGameBoosterElement::RefreshUnlimitedTimer()
{
    if (m_state == State::UNLIMITED) {
        const TimeSpan left = boost().unlimitedEndTime - Clock::now();
        m_unlimitedText->setText(TimeUtils::FormatTimeSpanMedium(left, false, true, true));
    }
}

void PreGameBoosterElement::Update()
{
    // The exact end time counts as over here and in Refresh alike, so the tile leaves UNLIMITED on
    // that frame. The timer call below then does nothing.
    if (m_state == State::UNLIMITED && Clock::now() >= boost().unlimitedEndTime)
        Refresh();
    RefreshUnlimitedTimer();
}

} // namespace rummage
