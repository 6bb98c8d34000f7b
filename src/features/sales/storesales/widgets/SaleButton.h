// A sale's button on the home screen: countdown, discount badge and, for some, an icon that the sale chooses.
// A subclass gives `status`, OnClicked and what else it has, and subscribes OnSaleChanged to its manager in Init.
//
//     <SaleButton name="MySaleButton" with="MySaleButton" color="teal" icon="emoji:🎁"/>
#pragma once

#include "home/buttons/HomePanelButtonBase.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage {

class SaleButton : public HomePanelButtonBase {
public:
    /// Through OFFLINE the button stays as it last was, there or not, with no countdown and no badge.
    enum class Status { HIDDEN, ACTIVE, OFFLINE };

    bool isFeatureActive() const override;
    bool isVisibleForAnimation() const override { return isActive() && status() != Status::OFFLINE; }
    std::optional<TimeSpan> timeLeft() const final;
    void Refresh() override;

protected:
    virtual Status status() const = 0;
    /// Asked only while ACTIVE and unlocked, as are `label` and `discountText`.
    virtual std::optional<TimeSpan> countdown() const { return {}; }
    /// What its tag reads without a countdown; empty hides the tag.
    virtual std::string label() const { return {}; }
    /// Empty hides the badge.
    virtual std::string discountText() const { return {}; }
    /// The template of its icon; empty keeps the one that it has. One that is missing hides the button.
    virtual std::string visualPath() const { return {}; }
    /// Refreshes it, and has the panel sort its buttons.
    void OnSaleChanged();

private:
    bool isRunning() const { return status() == Status::ACTIVE && !isLocked(); }
    void LoadVisual(const std::string& path);

    Ref<Object> m_visual;
    std::string m_visualPath;
    bool m_wasActiveOnline = false;
};

} // namespace rummage
