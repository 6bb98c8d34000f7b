// What the holiday challenge reads from built-in data: the details shared by every challenge (the step targets, the
// weights of a board's holiday items and the schedule) and the art and texts of the one challenge that runs.
#pragma once

#include "engine/values/DateTime.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace rummage {

class Json;

/// One challenge of the schedule. Its window is UTC and includes both ends.
struct HolidayChallengeSchedule {
    std::string id;
    DateTime startTime;
    DateTime endTime;
    /// A built-in path with {0} for the level file's number, from 1.
    std::string levelPathFormat;
    /// Files beyond it take the last.
    int levelCount = 0;
};

class HolidayChallengeProperties {
public:
    static constexpr int MAX_STEPS = 10;

    /// Reads the details file. Throws a JsonError for a missing file, more than ten targets or an id met twice.
    explicit HolidayChallengeProperties(std::string_view detailsPath);

    void DeserializeDetails(const Json& details);
    /// Throws a JsonError unless `event` is an object.
    void LoadEventData(const Json& event);

    /// Holiday currency that each step needs; steps not given need 0.
    std::array<int, MAX_STEPS> currencyTargetPerStep{};
    /// Weight of each count of holiday items on a board, from 0, before the multiplier.
    std::vector<float> itemsInLevelWeights;
    /// In the order of the file, which settles overlapping windows.
    std::vector<HolidayChallengeSchedule> challengesTimeSchedule;

    // The running challenge

    /// The picture of each step's item, by step − 1.
    std::vector<std::string> screenIconsPath;
    std::vector<std::string> itemsIdList;
    std::string currentEventButtonPrefabPath;
    std::string currentEventPrefabPath;
    std::string keyHolderPrefabPath;
    std::string currentIntroPopupName;
    std::string currentPlayButtonPrefabPath;
    std::string tutorialHandPrefabPath;
    std::string tutorialOverlaySpecialItemsIcon;
    std::string tutorialOverlayChestsIcon;
    std::string currentPresentIcon;
    std::string currentStartPopupIllustration;

    /// Null for an id that the schedule lacks.
    const HolidayChallengeSchedule* Find(std::string_view id) const;
    /// The icon of step `stepNum` (from 1), the step held to the list; empty for an empty list.
    const std::string& StepIcon(int stepNum) const;
};

} // namespace rummage
