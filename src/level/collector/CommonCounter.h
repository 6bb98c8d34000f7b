// The base of every heads-up counter that collected items fly to. A counter sets its types and calls OnInitCallback,
// after Level::Init. The state "Feedback" of its first animator, if it has one, plays at each arrival.
#pragma once

#include "engine/core/Event.h"
#include "level/items/CollectTarget.h"
#include "level/items/ItemTypes.h"

namespace rummage {

class CommonCounter : public CollectTarget {
public:
    static inline Event<CommonCounter&> OnInit;

    /// Brings the count and the visibility up to date.
    virtual void Refresh(bool needToRefreshIcon) = 0;
    virtual void OnLevelStarted() { }

    /// The items that fly here.
    const std::vector<ItemType>& types() const { return m_types; }

    /// Whether it shows although its count is 0.
    bool isForceVisible() const { return m_isForceVisible; }
    void setForceVisible(bool visible) { m_isForceVisible = visible; }
    void ForceVisible() override
    {
        m_isForceVisible = true;
        Refresh(false);
    }

protected:
    void OnInitCallback() { OnInit.Raise(*this); }

    std::vector<ItemType> m_types;

private:
    bool m_isForceVisible = false;
};

} // namespace rummage
