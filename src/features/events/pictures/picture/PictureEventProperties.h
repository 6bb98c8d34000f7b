// What the picture event reads once from its details file, and what it reads of the picture that runs: prices, tier
// goals and the weights that deal its items onto boards, the difficulty steps, and each picture's names, art and items.
#pragma once

#include "features/events/pictures/RevealEventManager.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Json;

class PictureEventProperties {
public:
    static constexpr int MAX_STEPS = 22;
    static constexpr int MAX_PROGRESS_GOALS_BASE = 20;

    /// A higher level is easier: it deals more items a level.
    static constexpr int EXTRA_HARD_DIFFICULTY = 1;
    static constexpr int HARD_DIFFICULTY = 2;
    static constexpr int NORMAL_DIFFICULTY = 3;
    static constexpr int EASY_DIFFICULTY = 4;
    static constexpr int DEFAULT_DIFFICULTY = NORMAL_DIFFICULTY;

    /// The difficulty that a span of hours since the player's start selects, both ends included.
    struct DifficultyStep {
        int difficultyLevel = DEFAULT_DIFFICULTY;
        int minHours = 0;
        int maxHours = 0;
    };

    /// With the default weights by difficulty; `Deserialize` reads the details file over them.
    PictureEventProperties();
    /// Reads a details file; throws a JsonError when it cannot, or holds more prices or goals than there are.
    void DeserializeDetails(const Json& details);
    /// Reads one picture's file; throws a JsonError when it cannot.
    void LoadEventData(const Json& event);

    /// The configured steps, or else the details file's.
    void LoadDifficultyStepsFromConfig(std::string_view text);
    bool TryLoadDifficultySteps(std::string_view text);
    /// A list, or an object with the list "difficultySteps"; throws a JsonError for anything else.
    void LoadDifficultySteps(std::string_view text);
    /// The remote arrays "easy", "normal", "hard" and "extraHard"; a text that does not parse changes nothing.
    void LoadSegmentedItemsWeightsFromConfig(std::string_view text);

    /// By milestone, a progress tier from 1, in the file's order.
    std::map<int, std::vector<DifficultyStep>> difficultySteps;
    /// The base price of each step.
    std::array<int, MAX_STEPS> currencyPricePerStep{};
    /// Entry i is the goal while the player has completed i tiers.
    std::array<int, MAX_PROGRESS_GOALS_BASE> progressGoalItems{};
    /// By step: how likely a dealt item stands for it.
    std::map<int, float> stepsWeights;
    /// By number of items: how likely a level gets that many, before and after the picture is finished.
    std::map<int, float> itemsInLevelWeights;
    std::map<int, float> itemsInLevelWeightsAfterDone;
    /// By difficulty level, weights indexed by the number of items.
    std::map<int, std::vector<float>> segmentedItemsInLevelWeights;
    std::vector<RevealEventWindow> eventsTimeSchedule;

    // The picture that runs

    /// By step: the picture of the step's item.
    std::vector<std::string> screenIconsPath;
    /// By step: the board item that stands for it; 0 is the free first step's.
    std::vector<std::string> itemsIdList;
    std::string tutorialOverlayEventIconPath;
    std::string currentEventName;
    /// The template of the home button's dress.
    std::string currentEventButtonPrefabPath;
    /// The template of the picture. Empty while no picture can be shown.
    std::string currentEventPrefabPath;
    /// The item's picture on the level's counters.
    std::string currentGameplayIcon;
    std::string currentStartPopupIllustration;
    std::string currentExtendPopupIllustration;
    /// The avatar frame that the picture gives in a tier of its own; 0 for none.
    int avatarFrameIdReward = 0;

    /// Of the level in play, by currency: the items dealt onto its board.
    std::array<int, 3> analyticsTotalItemLevel{};

    /// The details file's difficulty steps, as a text to fall back on.
    std::string defaultDifficultyStepsJson = "[]";
};

} // namespace rummage
