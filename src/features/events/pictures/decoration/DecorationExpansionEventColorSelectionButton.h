// One colour button of the decoration's colour panel: its swatch for the step being painted, whether the colour is
// bought or next in line, its price in buckets, and its selected and locked looks. Choice 5 is the special colour.
#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace rummage {

class Animator;
class Text;

class DecorationExpansionEventColorSelectionButton : public Component {
public:
    static constexpr int MAX_STEPS = 10;
    static constexpr int SPECIAL_INDEX = 5;

    /// Binds its children as colour choice `index`, from 1.
    void Init(int index);
    /// The price badge and the locks as its fields say.
    void Refresh();
    void Select(bool value);
    /// Whether the choice can be taken for this step: bought, or next in line.
    void Enable(bool value);
    /// In buckets; 0 is nothing to pay.
    void SetPrice(int value);
    /// Shows the swatch of one step, from 0.
    void SetStep(int index, bool value);

    int index() const { return m_index; }
    bool isSpecial() const { return m_isSpecial; }
    bool isUnlocked() const { return m_isUnlocked; }
    Animator& animator() const { return *m_animator; }

private:
    int m_index = 0;
    bool m_isSpecial = false;
    bool m_isUnlocked = false;
    int m_price = 0;
    Ref<Animator> m_animator;
    Ref<Object> m_actionCostContainer;
    Ref<Text> m_priceText;
    Ref<Object> m_selected;
    Ref<Object> m_deselected;
    Ref<Object> m_deselectedSpecial;
    Ref<Object> m_lockIcon;
    Ref<Object> m_lockSpecialIcon;
    std::array<Ref<Object>, MAX_STEPS> m_steps;
};

} // namespace rummage
