// The packs screen: every item pack as a card, oldest at the bottom, with the coming-soon card on top. It opens on the
// newest pack that the player has, and bars between the cards say how far the next one is.
// Listed with "destroy": "onHide", since it builds its cards each time it is shown.
#pragma once

#include "home/FadingScreen.h"

#include <vector>

namespace rummage {

class ItemsPackCardElement;
class RectTransform;
class ScrollView;
class Text;
class Tweener;
struct PackProperties;

class ItemsPacksScreen : public FadingScreen {
public:
    static constexpr std::string_view NAME = "itemsPacksScreen";
    static constexpr std::string_view COMMING_SOON_PACK_PREFAB = "ItemPacksComingSoon";

    /// Where a card lies against the viewport.
    enum class ECardVisibility { Visible, Above, Below, Undefined };

    static ECardVisibility GetCardVisibility(const RectTransform& card, const ScrollView& scroll);
    /// The way out once it is idle, the scroll buttons at any time.
    bool TakesTap(const std::string& button) const override;

private:
    class SmoothScroll;

    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;
    float holdSeconds() const override;
    /// Centres the newest pack that the player has.
    void RefreshVisual() override { SnapTo(); }
    void BuildCards();
    void SnapTo();
    void OnScrollButton(bool isTop);
    void SmoothScrollTo(const RectTransform& target, float duration);
    void PlayScrollButtonTweens();
    void OnTooltip(ItemsPackCardElement& card, const PackProperties& pack, bool isPlane);

    Ref<Object> m_content;
    Ref<ScrollView> m_scrollRect;
    std::vector<Ref<ItemsPackCardElement>> m_elements;
    Ref<ItemsPackCardElement> m_targetNode;
    Ref<Object> m_progressBarToolTip;
    Ref<Text> m_progressBarToolTipText;
    Ref<SmoothScroll> m_smoothScroll;
};

} // namespace rummage
