// The jar of one kind of fruit, which fills with as many of the player's fruits as it holds, up to eight. Only the jar
// of the kind the player has most of sounds as they land.
#pragma once

#include "engine/scene/Component.h"
#include "profile/events/ProfileJuiceBar.h"

namespace rummage {

class Animator;

class JuiceBarObjectivesWalletElement : public Component {
public:
    static constexpr int MAX_ITEMS_COUNT = 8;
    static constexpr int MAX_ICONS_COUNT = 10;

    void Init(JuiceBarFruit kind);
    /// Dresses its fruits in the running event's pictures.
    void Refresh();
    /// Lets the held fruits fall in, or shows them fallen already.
    void PlayFalling(bool animated);
    void PlayEmpty();

private:
    void OnLanded(int number);

    JuiceBarFruit m_kind = JuiceBarFruit::FRUIT_1;
    bool m_maxCubesAmount = false;
    Ref<Animator> m_animator;
};

} // namespace rummage
