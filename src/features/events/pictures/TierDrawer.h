// The drawer of reward tiers that the colouring page and the decoration put over their screens: a card for each tier,
// tier 1 first, that drops in and goes back up from its buttons and scrolls to the tier worked towards. A named drawer
// builds and dresses its own cards and says which buttons show.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace rummage {

class Animator;
class ScrollView;

class TierDrawer : public Component {
public:
    enum class State { OPEN = 0, CLOSED = 1 };

    static constexpr std::string_view IN_ANIM = "RewardsTrackerIn";
    static constexpr std::string_view OUT_ANIM = "RewardsTrackerOut";

    bool isOpen() const { return m_state == State::OPEN; }
    /// Opens it, or closes it when open: both of its buttons do this.
    void OnOpenButtonClicked();
    void CloseRewardDrawer();
    /// Builds the cards the first time, and afterwards redraws each of them for the progress of now.
    void UpdateRewardStatus();
    /// Centres card k, from 1; nothing for a card that is not there.
    void ScrollToTier(int tierNum);

protected:
    /// What every drawer has: the clip that drops it in, which is switched off while closed, the two buttons that open
    /// or close it and the list of cards.
    struct Parts {
        Ref<Animator> animator;
        Ref<Object> openButton;
        Ref<Object> otherButton;
        Ref<ScrollView> scrollView;
    };

    /// Binds the parts, closed, and builds the cards.
    void InitDrawer(Parts parts);
    /// A part of a card, which it may lack: empty then.
    template <class T = Object>
    static Ref<T> CardPart(Object* card, std::string_view name)
    {
        Object* found = card ? card->Find(name) : nullptr;
        if constexpr (std::is_same_v<T, Object>)
            return found;
        else
            return found ? found->Get<T>() : nullptr;
    }
    /// Shows or hides a part that the card may lack.
    static void ShowPart(const Ref<Object>& part, bool shown)
    {
        if (part)
            part->setActive(shown);
    }
    Object& openButton() const { return *m_parts.openButton; }
    Object& otherButton() const { return *m_parts.otherButton; }

    /// The number of cards to build.
    virtual int tierCount() const = 0;
    /// The card that opening scrolls to, from 1.
    virtual int scrollTier() const = 0;
    /// Finds card k's parts; its root goes to the list that scrolling uses.
    virtual Object& BuildCard(int tier) = 0;
    /// Dresses card k; `initializing` as it is built.
    virtual void UpdateCard(int tier, bool initializing) = 0;
    virtual void StopTooltips() = 0;
    /// Shows the buttons of the state now.
    virtual void UpdateButtons() = 0;

private:
    void BuildCards();

    State m_state = State::CLOSED;
    Parts m_parts;
    bool m_didInitProgressRewards = false;
    std::vector<Ref<Object>> m_cards;
};

} // namespace rummage
