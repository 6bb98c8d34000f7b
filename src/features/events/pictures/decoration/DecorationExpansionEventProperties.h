// What the decoration expansion reads once from its details file (the schedule, how many items a level gets, the
// reward tiers and the price of each colour choice) and what it reads of the scene that runs.
#pragma once

#include "features/events/pictures/RevealEventManager.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace rummage {

class Json;

class DecorationExpansionEventProperties {
public:
    /// One reward tier: reached once more colours are bought than `target`, so a target of 4 falls to the fifth.
    struct Tier {
        int target = 0;
        /// A reward table.
        std::string reward;
    };

    /// Reads a details file; throws a JsonError when it is no object.
    void DeserializeDetails(const Json& details);
    /// Reads one scene's file; throws a JsonError when it is no object.
    void LoadEventData(const Json& event);

    /// By number of items: how likely a level gets that many.
    std::map<int, float> itemsInLevelWeights;
    std::vector<RevealEventWindow> eventsTimeSchedule;
    /// In the file's order; tier k, from 1, is entry k - 1.
    std::vector<Tier> targets;
    /// In buckets, by colour choice: choice k, from 1, is entry k - 1.
    std::vector<int> prices;

    // The scene that runs

    std::string currentEventName;
    /// The template of the scene's ten steps.
    std::string currentEventPrefabPath;
    /// The template of the panel that offers a step's colours.
    std::string currentColorSelectionPrefabPath;

    /// The items dealt onto the board of the level in play.
    std::array<int, 3> analyticsTotalItemLevel{};
};

} // namespace rummage
