/*
 * Turns the challenge's JSON into fields in two stages. Construction reads the details shared by
 * all challenges: step targets, item weights and the schedule. LoadEventData later fills in the
 * art, popup names and item ids of one challenge, replacing those of the one before. Malformed
 * structure is reported by throwing JsonError.
 */
#include "features/events/holiday/challenge/HolidayChallengeProperties.h"

#include "base/JSONUtils.h"
#include "engine/values/Json.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

std::vector<std::string> ReadTexts(const Json& array)
{
    std::vector<std::string> texts;
    for (const Json& text : array.items())
        texts.push_back(text.asString());
    return texts;
}

} // namespace

HolidayChallengeProperties::HolidayChallengeProperties(std::string_view detailsPath)
{
    DeserializeDetails(JSONUtils::LoadResource(detailsPath));
}

void HolidayChallengeProperties::DeserializeDetails(const Json& details)
{
    if (!details.isObject())
        throw JsonError("the holiday challenge's details are no object");
    const Json& targets = details["stepsTargets"];
    // The targets go into an array of fixed size, so a longer list must be refused before the loop
    // writes to it.
    if (targets.size() > MAX_STEPS)
        throw JsonError(fmt::format("\"stepsTargets\" holds more than {} entries", MAX_STEPS));
    // A shorter list leaves the remaining steps at 0: with eight entries, steps 9 and 10 have a
    // target of 0.
    currencyTargetPerStep.fill(0);
    for (size_t step = 0; step < targets.size(); ++step)
        currencyTargetPerStep[step] = targets[step].asInt();

    itemsInLevelWeights.clear();
    for (const Json& weight : details["itemsInLevelWeights"].items())
        itemsInLevelWeights.push_back(weight.asFloat());

    challengesTimeSchedule.clear();
    for (const Json& entry : details["challenges"].items()) {
        HolidayChallengeSchedule challenge{
            .id = entry["id"].asString(),
            .startTime = JSONUtils::DecodeDate(entry["startTime"], DateTime::MIN),
            .endTime = JSONUtils::DecodeDate(entry["endTime"], DateTime::MIN),
            .levelPathFormat = entry["levelPathFormat"].asString(),
            .levelCount = entry["levelCount"].asInt(),
        };
        // Find searches the entries added so far, so this has to come before the push_back, or
        // each entry would find itself.
        if (Find(challenge.id))
            throw JsonError(fmt::format("the challenge \"{}\" is listed twice", challenge.id));
        challengesTimeSchedule.push_back(std::move(challenge));
    }
}

void HolidayChallengeProperties::LoadEventData(const Json& event)
{
    // Checked before the first assignment, so a document that is no object leaves the previous
    // event's fields as they were.
    if (!event.isObject())
        throw JsonError("the holiday challenge's event is no object");
    currentEventButtonPrefabPath = event["buttonPrefab"].asString();
    currentEventPrefabPath = event["eventPrefab"].asString();
    keyHolderPrefabPath = event["keyHolderPrefab"].asString();
    currentIntroPopupName = event["introPopupName"].asString();
    currentPlayButtonPrefabPath = event["playButtonPrefab"].asString();
    tutorialHandPrefabPath = event["tutorialHandPrefab"].asString();
    tutorialOverlaySpecialItemsIcon = event["tutorialOverlaySpecialItemsIcon"].asString();
    tutorialOverlayChestsIcon = event["tutorialOverlayChestsIcon"].asString();
    currentPresentIcon = event["presentIcon"].asString();
    currentStartPopupIllustration = event["startPopupIllustration"].asString();
    screenIconsPath = ReadTexts(event["screenIcons"]);
    itemsIdList = ReadTexts(event["itemsId"]);
}

// The pointer leads into the schedule's vector and does not outlive the next DeserializeDetails,
// which clears it.
const HolidayChallengeSchedule* HolidayChallengeProperties::Find(std::string_view id) const
{
    const auto found = std::ranges::find(challengesTimeSchedule, id, &HolidayChallengeSchedule::id);
    return found == challengesTimeSchedule.end() ? nullptr : &*found;
}

const std::string& HolidayChallengeProperties::StepIcon(int stepNum) const
{
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string NONE;
    if (screenIconsPath.empty())
        return NONE;
    // A list shorter than the ten steps lends its last icon to the rest.
    const int last = static_cast<int>(screenIconsPath.size()) - 1;
    // With four icons, step 7 clamps index 6 to 3, and step 0 clamps -1 to 0. With twelve, the
    // index still stops at 9.
    return screenIconsPath[size_t(std::clamp(stepNum - 1, 0, std::min(last, MAX_STEPS - 1)))];
}

} // namespace rummage
