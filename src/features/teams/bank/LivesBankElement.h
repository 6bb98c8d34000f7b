// One stored voucher in the lives bank: who sent it and how many lives it holds. A tap claims it, unless the lives
// are full or unlimited, when the row only shows its lives-full notice.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace rummage {

class RectTransform;
class Text;
class TweenAlpha;
struct LifeVoucher;

class LivesBankElement : public Component {
public:
    static constexpr std::string_view PREFAB = "LivesBankElement";

    /// The row of the voucher at `idx` of the profile's list; `clickCallback` hears a claim with that index.
    static Ref<LivesBankElement> Create(
        Object& parent, const LifeVoucher& voucher, int idx, std::function<void(int idx)> clickCallback);

    /// The claim gate: a tap while lives are full or unlimited plays the notice instead.
    void OnButtonClicked();
    /// Claims without the gate; nothing once the callback has been dropped.
    void Activate();
    /// Further taps do nothing: the row's life is on its way.
    void ResetCallback() { m_clickCallback = nullptr; }
    /// Where its life starts flying from.
    RectTransform& heartIcon() const;

    /// Whether a claim may start now: lives below the cap and none unlimited.
    static bool CanClaim();

private:
    void Init(const LifeVoucher& voucher, int idx, std::function<void(int)> clickCallback);
    void OnLanguageChanged();

    std::function<void(int)> m_clickCallback;
    Ref<Text> m_livesSourceText;
    Ref<Object> m_livesSourceDescriptionText;
    Ref<Text> m_livesAmountText;
    int m_count = 0;
    int m_voucherIdx = 0;
    Ref<TweenAlpha> m_toast;
    Ref<RectTransform> m_heartIcon;
};

} // namespace rummage
