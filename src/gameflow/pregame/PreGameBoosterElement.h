// The tile that switches one pre-game booster on or off. The choice is kept in the profile, where the level finds it.
// Its piece is <PreGameBooster type="extraTime|superLightning"/>.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "level/boosters/Boost.h"

namespace rummage {

class Text;
struct PreGameBoost;

class PreGameBoosterElement : public Component {
public:
    enum class State { LOCKED, SELECTED, UNSELECTED, EMPTY, UNLIMITED };

    /// Tapped with none left; gets the booster's name.
    Callback<const std::string&> emptyCallback;
    /// Tapped while it is free for a time.
    Callback<PreGameBoostType> unlimitedCallback;

    PreGameBoostType type() const { return m_type; }
    State state() const { return m_state; }

    void Refresh();
    void OnButtonClicked();

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void Update() override;

    std::string boosterName() const;
    PreGameBoost& boost() const;
    void SetState(State state);
    void RefreshUnlimitedTimer();

    PreGameBoostType m_type = PreGameBoostType::EXTRA_TIME;
    State m_state = State::LOCKED;
    Ref<Text> m_unlimitedText;
};

} // namespace rummage
