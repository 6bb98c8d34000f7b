// The heads-up counter of a challenge's board items: its icon and the count of the level in play, shown from the first
// item, or while one is on its way. A challenge says which items fly to it, what it counts and when it runs.
//
//     <EventItemCounter with="PearlCounter" picture="model:pearl"/>
#pragma once

#include "engine/templates/Templates.h"
#include "level/collector/CommonCounter.h"

#include <string>

namespace rummage {

class Image;
class Text;

class Level;

class EventItemCounter : public CommonCounter {
public:
    /// What a feature gives GameScreenHooks::counters: makes its counter T from `templateName` under the column.
    template <class T>
    static auto Maker(std::string_view templateName)
    {
        return [templateName](Object& column, Level& level) -> Ref<CommonCounter> {
            const Ref<T> counter = Templates::Instantiate<T>(templateName, column);
            counter->Init(level);
            return counter;
        };
    }

    /// Binds "Icon" and its count's text, announces itself and refreshes.
    void Init(Level& level);
    void Refresh(bool needToRefreshIcon) override;
    Object& GetLocation() const override;
    void OnLevelStarted() override { Refresh(true); }

protected:
    /// The items that fly to it.
    virtual std::vector<ItemType> itemTypes() const = 0;
    /// Items of the level in play.
    virtual int count() const = 0;
    /// While false it hides, whatever it counts.
    virtual bool isRunning() const { return true; }
    /// The child that shows the count: the piece's `countText`.
    virtual std::string_view countTextName() const { return "CounterText"; }
    /// The picture of the items; empty keeps the template's.
    virtual std::string picture() const { return {}; }

    const Level& level() const { return *m_level; }

private:
    Ref<Level> m_level;
    Ref<Image> m_icon;
    Ref<Text> m_countText;
};

} // namespace rummage
