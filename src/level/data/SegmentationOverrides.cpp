/*
 * Reads, writes and compares the overrides in a level's document and picks the one that suits the
 * player. Load asks the entries in order whether they apply to the segments in the current
 * Profile, and copies the multipliers of the first that does. Multipliers are compared with a
 * tolerance throughout, so small rounding differences do not make a level count as changed.
 */
#include "level/data/SegmentationOverrides.h"

#include "base/JSONUtils.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rummage {

namespace {

using Platform = SegmentationOverrides::Platform;

// Fixed at compile time: in this build, entries for IOS do not apply.
constexpr Platform THIS_PLATFORM = Platform::ANDROID;

// The tolerance grows with the values: 1 and 1.0000005 are equal, 1 and 1.00001 are not. The tiny
// lower bound is needed for two zeros, whose difference of 0 would not be less than a tolerance of
// 0.
bool IsAbout(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace

void SegmentationOverrides::Load(const SegmentationOverridesProperties& properties)
{
    // Without this, the multipliers of the level before would stay in force when no entry applies.
    Reset();
    const auto found = std::ranges::find_if(properties.overrides, &SegmentationOverrideProperties::Applies);
    // Filled by position, so the order must follow the fields of SegmentationOverrides; three
    // floats can be swapped without a compile error. Later entries that also apply are not
    // combined with this one.
    if (found != properties.overrides.end())
        *this = {found->levelTimeMultiplier, found->goalItemsMultiplier, found->boardItemsMultiplier};
}

SegmentationOverrideProperties SegmentationOverrideProperties::FromJson(const Json& json)
{
    return {
        .platform = JSONUtils::DecodeEnum<Platform>(json["platform"]),
        .sourceSegment = JSONUtils::DecodeEnum<SourceSegment>(json["source"]),
        .skillSegment = JSONUtils::DecodeEnum<SkillSegment>(json["skill"]),
        .levelTimeMultiplier = json["time"].asFloat(1),
        .goalItemsMultiplier = json["goals"].asFloat(1),
        .boardItemsMultiplier = json["board"].asFloat(1),
    };
}

// Writes just what differs from the defaults that FromJson fills in. An entry for ANDROID with
// time 1.2 gives "platform" and "time" and nothing else.
Json SegmentationOverrideProperties::Serialize() const
{
    Json json = Json::Object();
    if (platform != Platform::ALL)
        json.Set("platform", JSONUtils::EncodeEnum(platform));
    if (sourceSegment != SourceSegment::UNKNOWN)
        json.Set("source", JSONUtils::EncodeEnum(sourceSegment));
    if (skillSegment != SkillSegment::UNKNOWN)
        json.Set("skill", JSONUtils::EncodeEnum(skillSegment));
    if (!IsAbout(levelTimeMultiplier, 1))
        json.Set("time", levelTimeMultiplier);
    if (!IsAbout(goalItemsMultiplier, 1))
        json.Set("goals", goalItemsMultiplier);
    if (!IsAbout(boardItemsMultiplier, 1))
        json.Set("board", boardItemsMultiplier);
    return json;
}

bool SegmentationOverrideProperties::operator==(const SegmentationOverrideProperties& other) const
{
    return platform == other.platform && sourceSegment == other.sourceSegment && skillSegment == other.skillSegment
        && IsAbout(levelTimeMultiplier, other.levelTimeMultiplier)
        && IsAbout(goalItemsMultiplier, other.goalItemsMultiplier)
        && IsAbout(boardItemsMultiplier, other.boardItemsMultiplier);
}

// Looks at the multipliers alone; an entry for one platform or segment is still default if it
// changes nothing.
bool SegmentationOverrideProperties::isDefault() const
{
    return IsAbout(levelTimeMultiplier, 1) && IsAbout(goalItemsMultiplier, 1) && IsAbout(boardItemsMultiplier, 1);
}

// All three conditions must hold. A player whose own segment is UNKNOWN is matched just by entries
// that leave that segment open.
bool SegmentationOverrideProperties::Applies() const
{
    const ProfileSegmentation& player = Profile::instance().segmentation();
    return (platform == Platform::ALL || platform == THIS_PLATFORM)
        && (sourceSegment == SourceSegment::UNKNOWN || sourceSegment == player.sourceSegment)
        && (skillSegment == SkillSegment::UNKNOWN || skillSegment == player.skillSegment);
}

SegmentationOverridesProperties SegmentationOverridesProperties::FromJson(const Json& json)
{
    SegmentationOverridesProperties list;
    for (const Json& element : json.items())
        list.overrides.push_back(SegmentationOverrideProperties::FromJson(element));
    return list;
}

Json SegmentationOverridesProperties::Serialize() const
{
    // An entry that changes nothing still keeps its segment from the entries after it, so none is left out.
    Json json = Json::Array();
    // If all entries are default, the multipliers are 1 whichever applies, so an empty array has
    // the same effect.
    if (!isDefault()) {
        for (const SegmentationOverrideProperties& entry : overrides)
            json.Add(entry.Serialize());
    }
    return json;
}

// Two lists that change nothing are equal whatever their length, which matches Serialize writing
// both as an empty array. Otherwise order counts, because it decides which entry wins.
bool SegmentationOverridesProperties::operator==(const SegmentationOverridesProperties& other) const
{
    return (isDefault() && other.isDefault()) || overrides == other.overrides;
}

bool SegmentationOverridesProperties::isDefault() const
{
    // True for an empty list as well.
    return std::ranges::all_of(overrides, &SegmentationOverrideProperties::isDefault);
}

} // namespace rummage
