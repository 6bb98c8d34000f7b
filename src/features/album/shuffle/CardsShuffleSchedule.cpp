/*
 * Reads event schedules from two JSON shapes: a node of the built-in file, already parsed, and the
 * raw text of the remote parameter. Both pass DateTime::MIN as the fallback date, but the remote
 * shape has its own keys and takes its art paths from constants here. The two readers of remote
 * text parse it themselves, so they turn a JsonError into an empty result, while FromDetails lets
 * exceptions through.
 */
#include "features/album/shuffle/CardsShuffleSchedule.h"

#include "base/JSONUtils.h"

namespace rummage {

CardsShuffleSchedule CardsShuffleSchedule::FromDetails(const Json& node)
{
    // isFromRemote is not set here, so it keeps its default of false.
    return {
        .startTime = JSONUtils::DecodeDate(node["startTime"], DateTime::MIN),
        .endTime = JSONUtils::DecodeDate(node["endTime"], DateTime::MIN),
        .eventId = node["eventId"].asString(),
        .homeButtonPath = node["homeButtonPath"].asString(),
        .startPopupIllustrationPath = node["startPopupIllustration"].asString(),
        .grandPrizeIllustrationPath = node["grandPrizeIllustration"].asString(),
        .isHolidayType = node["isHolidayType"].asBool(),
    };
}

std::optional<CardsShuffleSchedule> CardsShuffleSchedule::FromRemote(const std::string& text)
{
    try {
        const Json node = Json::Parse(text);
        // Text such as "[]" or "5" is valid JSON and throws nothing, so the shape is checked
        // separately.
        if (!node.isObject())
            return std::nullopt;
        return CardsShuffleSchedule{
            .startTime = JSONUtils::DecodeDate(node["startTimeGeneric"], DateTime::MIN),
            .endTime = JSONUtils::DecodeDate(node["endTimeGeneric"], DateTime::MIN),
            .eventId = node["eventIdGeneric"].asString(),
            .homeButtonPath = "Prefabs/CardsShuffle/CardsShuffleButton",
            .startPopupIllustrationPath = "CardsShuffle/CardsShuffleIllustration",
            .grandPrizeIllustrationPath = "CardsShuffle/CardsShuffleGrandPrizeIconIllustration",
            .isHolidayType = false,
            .isFromRemote = true,
        };
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::vector<float> CardsShuffleSchedule::RemotePoisonWeights(const std::string& text)
{
    try {
        const Json node = Json::Parse(text);
        std::vector<float> weights;
        for (const Json& weight : node["poisonWeightsGeneric"].items()) {
            // One bad entry drops the whole list; skipping it would move the later weights up one
            // place.
            if (!weight.isNumber())
                return {};
            weights.push_back(static_cast<float>(weight.asInt()));
        }
        return weights;
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace rummage
