// The heads-up counter of a challenge's board items: its icon and the count of the level in play, shown from the first
// item, or while one is on its way. A challenge says which items fly to it, what it counts and when it runs.
//
//     <EventItemCounter with="PearlCounter" picture="model:pearl"/>
#pragma once

#include "level/collector/CommonCounter.h"

#include <string>

namespace rummage {

class Image;
class Text;

class EventItemCounter : public CommonCounter {
public:
    void Refresh(bool needToRefreshIcon) override;
    Object& GetLocation() const override;
    void OnLevelStarted() override { Refresh(true); }

protected:
    /// From the feature's own Init: binds "Icon" and "CounterText", announces itself and refreshes.
    void Setup(std::vector<ItemType> types);

    /// Items of the level in play.
    virtual int count() const = 0;
    /// While false it hides, whatever it counts.
    virtual bool isRunning() const { return true; }
    /// The picture of the items; empty keeps the template's.
    virtual std::string picture() const { return {}; }

private:
    Ref<Image> m_icon;
    Ref<Text> m_countText;
};

} // namespace rummage
