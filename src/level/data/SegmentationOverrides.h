// Makes a level longer or smaller for some players: the overrides that its document lists, and the multipliers in
// force for the level being played.
#pragma once

#include "config/SegmentTypes.h"

#include <vector>

namespace rummage {

class Json;
struct SegmentationOverridesProperties;

class SegmentationOverrides {
public:
    NESTED_ENUM(Platform, ALL, ANDROID, IOS);

    float levelTimeMultiplier = 1;
    float goalItemsMultiplier = 1;
    float boardItemsMultiplier = 1;

    /// Takes the multipliers of the first override that applies to the player; 1 without one.
    void Load(const SegmentationOverridesProperties& properties);
    void Reset() { *this = {}; }
};

struct SegmentationOverrideProperties {
    SegmentationOverrides::Platform platform = SegmentationOverrides::Platform::ALL;
    /// UNKNOWN stands for every player.
    SourceSegment sourceSegment = SourceSegment::UNKNOWN;
    SkillSegment skillSegment = SkillSegment::UNKNOWN;
    float levelTimeMultiplier = 1;
    float goalItemsMultiplier = 1;
    float boardItemsMultiplier = 1;

    static SegmentationOverrideProperties FromJson(const Json& json);
    Json Serialize() const;
    bool operator==(const SegmentationOverrideProperties& other) const;

    /// Whether every multiplier is 1.
    bool isDefault() const;
    /// Whether it is meant for this player.
    bool Applies() const;
};

struct SegmentationOverridesProperties {
    /// In order of priority.
    std::vector<SegmentationOverrideProperties> overrides;

    static SegmentationOverridesProperties FromJson(const Json& json);
    /// Leaves out the default ones.
    Json Serialize() const;
    bool operator==(const SegmentationOverridesProperties& other) const;

    bool isDefault() const;
};

} // namespace rummage
