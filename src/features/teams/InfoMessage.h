// A small notice that fades in and out over the teams screens, with one of four fixed texts: the player has helped
// that ask already, must wait to ask again, holds the most lives, or has claimed that reward. The object holds the
// four labels and the TweenAlpha that fades it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace rummage {

class Object;
class TweenAlpha;

class InfoMessage : public Component {
public:
    enum class ETextTypes { ALREADY_HELPED, NEED_TO_WAIT, ALREADY_MAX_LIVES, ALREADY_CLAIMED_REWARD };

    /// Binds the labels and the fade.
    void Init();
    /// Shows the label of `type` alone; a value out of the list hides all four.
    void ChooseText(ETextTypes type);
    /// Chooses the text and plays the fade from its start.
    void Show(ETextTypes type);

private:
    Ref<Object> m_alreadyHelpText;
    Ref<Object> m_needToWaitText;
    Ref<Object> m_alreadyMaxLivesText;
    Ref<Object> m_alreadyClaimedText;
    Ref<TweenAlpha> m_fade;
};

} // namespace rummage
