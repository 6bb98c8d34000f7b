// What the colouring page reads once from its details file (the price of a colour, the weights of its buckets, its
// windows, its palette and its tier goals) and what it reads of the page that runs: its name, its pictures and the file
// of its areas.
#pragma once

#include "engine/core/Math.h"
#include "features/events/pictures/RevealEventManager.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class Json;

class ColoringEventProperties {
public:
    static constexpr int MAX_REWARDS = 10;

    /// One colour of the palette.
    struct ColorsDetails {
        /// For a gradient, also the picture that its swatch shows.
        std::string name;
        Color color{0};
        Color shadow{0};
        Color highlight{0};
        int id = 0;
        std::string tag;
        bool isParticles = false;
        /// The template of the sparkles that an area painted with it gets.
        std::string particlePrefabPath;
        bool isGradient = false;
        std::optional<std::vector<Color>> gradientColors;
        std::optional<std::vector<float>> gradientPositions;

        /// Painted with sparkles or a gradient: counted apart in the reports.
        bool isSpecial() const { return isParticles || isGradient; }
    };

    /// Reads a details file; throws a JsonError when it cannot, or its "tiersGoal" is missing or holds more than ten.
    void DeserializeDetails(const Json& details);
    /// Reads one page's file; throws a JsonError when it cannot.
    void LoadEventData(const Json& page);

    /// The colours that can be bought: the palette less its starting colour.
    int maxAmountOfColors() const { return colorsDetails.empty() ? 0 : static_cast<int>(colorsDetails.size()) - 1; }
    /// The first colour of that id, if the palette has one.
    const ColorsDetails* FindColor(int id) const;

    /// In buckets, before the configured multiplier.
    int priceOfAColor = 0;
    /// By number of buckets for one board: how likely that many are.
    std::map<int, float> itemsInLevelWeights;
    std::vector<RevealEventWindow> eventsTimeSchedule;
    /// In the file's order; one of them has the id 0, the colour that every page starts with.
    std::vector<ColorsDetails> colorsDetails;
    /// The colours to buy for each tier, tier 1 first.
    std::array<int, MAX_REWARDS> tiersGoal{};

    // The page that runs

    std::string currentEventName;
    /// The outlines, whose opaque pixels part the areas.
    std::string currentEventBackgroundTexture;
    /// Drawn over the painting.
    std::string currentEventForegroundTexture;
    /// The built-in file of the page's areas.
    std::string currentEventGroupInfo;
    /// 0 to 1: a pixel more opaque than this is an outline.
    float currentEventAlphaThreshold = 0;
};

} // namespace rummage
