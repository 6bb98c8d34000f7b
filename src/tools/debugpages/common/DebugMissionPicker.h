// The choice of a slot's mission out of a board's pool: one toggle per pool mission of the slot's difficulty. A pick
// that the mission's kind refuses changes nothing, and switching the ticked toggle off hands on nothing at all.
#pragma once

#include "tools/debugpages/common/DebugTextChoice.h"

#include <string>
#include <vector>

namespace rummage {

template <class Record>
class DebugMissionPicker {
public:
    struct Options {
        /// The toggle's text of a pool mission.
        std::function<std::string(const Record&)> text;
        /// The slot's mission, or null for none that the group should tick.
        std::function<const Record*()> selected;
        /// Whether the mission's kind lets it start now.
        std::function<bool(const Record&)> mayStart;
        /// Puts a copy of the pool mission into the slot.
        std::function<void(const Record&)> start;
        /// Told of a pick that `mayStart` refused.
        std::function<void()> refused;
        bool isTop = true;
        bool isBottom = true;
    };

    /// The toggle group over the missions of `pool` whose difficulty is `difficulty`, in pool order.
    static DebugTextChoice Create(
        Object& parent, const std::vector<Record>& pool, decltype(Record::difficulty) difficulty, Options options)
    {
        auto shown = std::make_shared<std::vector<Record>>();
        std::vector<DebugTextChoice::Option> choices;
        for (const Record& mission : pool) {
            if (mission.difficulty != difficulty)
                continue;
            choices.push_back({options.text(mission), std::to_string(shown->size())});
            shown->push_back(mission);
        }
        const bool isTop = options.isTop;
        const bool isBottom = options.isBottom;
        auto shared = std::make_shared<Options>(std::move(options));
        return DebugTextChoice::Create(
            parent, std::move(choices), [shown, shared] { return Selected(*shown, *shared); },
            [shown, shared](const std::string& value) { Pick(*shown, *shared, value); }, isTop, isBottom);
    }

private:
    static std::string Selected(const std::vector<Record>& shown, const Options& options)
    {
        const Record* current = options.selected();
        for (size_t i = 0; current && i < shown.size(); ++i) {
            if (shown[i] == *current)
                return std::to_string(i);
        }
        return {};
    }

    static void Pick(const std::vector<Record>& shown, const Options& options, const std::string& value)
    {
        if (value.empty())
            return;
        const Record copy = shown.at(std::stoul(value));
        if (!options.mayStart(copy)) {
            options.refused();
            return;
        }
        options.start(copy);
    }
};

} // namespace rummage
