// One slot of the pearl board: its prize, its price, and the note it shows when it cannot be bought yet.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace rummage {

class Animator;
class Text;

class PearlChallengeRedesignElement : public Component {
public:
    /// The slot's number, 0 to 17, and whether its card is still closed.
    using ClickCallback = std::function<void(PearlChallengeRedesignElement&, int saleNum, bool isLocked)>;

    void Init(ClickCallback callback, int saleNum, bool isCollected, bool isLocked);
    /// Its card has opened.
    void Unlock();
    /// Plays the purchase; its buttons take no more taps.
    Coroutine AnimateCollected();
    void ShowTooltip();
    void HideTooltip();

    int saleNum() const { return m_saleNum; }
    bool locked() const { return m_isLocked; }

private:
    void OnCreate() override;
    void ShowLockedState(bool isLocked);

    ClickCallback m_clickCallback;
    int m_saleNum = 0;
    bool m_isLocked = false;
    bool m_isCollected = false;
    Ref<Animator> m_animator;
    Ref<Object> m_tooltip;
    Ref<Text> m_tooltipText;
};

} // namespace rummage
