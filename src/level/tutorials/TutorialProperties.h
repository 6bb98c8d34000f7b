// One entry of JSON/Tutorials.json: which view teaches what at which level, and what a level must hold for it.
#pragma once

#include "level/items/ItemTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct LevelProperties;

/// Whether it runs inside a level or on the pre-game popup.
NAMED_ENUM(TutorialType, IN_GAME, METAGAME);

/// Something that a level's document holds. Only the field that `type` names counts.
struct TutorialCondition {
    NESTED_ENUM(Type, ITEM, CONTAINER, MODIFIER);

    Type type = Type::ITEM;
    ItemType itemType = ItemType::NORMAL;
    ItemContainer containerType = ItemContainer::NONE;
    ItemModifier modifierType = ItemModifier::NONE;

    /// None without a "type".
    static std::optional<TutorialCondition> Create(const Json& json);
    Json Serialize() const;
    bool Check(const LevelProperties& level) const;
};

struct TutorialProperties {
    static constexpr std::string_view PATH = "JSON/Tutorials.json";

    std::string id;
    TutorialType type = TutorialType::IN_GAME;
    /// The template of its view.
    std::string prefab;
    /// Counted from 1.
    int levelIndex = 0;
    /// A configuration key that stands in for `levelIndex`.
    std::string levelConfigKey;
    std::string metaGameTrigger;
    /// A switch of the configuration, such as a feature's "enabled", without which it never runs; empty for none.
    std::string enabledConfigKey;
    /// Any one suffices. An absent list asks for nothing, while an empty one is never met.
    std::optional<std::vector<TutorialCondition>> injectConditions;

    static TutorialProperties FromJson(const Json& json);
    /// The built-in entries, in file order. Throws a JsonError when the file is missing or broken.
    static std::vector<TutorialProperties> LoadAll();
    Json Serialize() const;

    /// Counted from 0, by the configuration as it stands now.
    int level() const;
    /// Whether its switch, if it has one, is on.
    bool isSwitchedOn() const;
    /// False without conditions.
    bool CheckInjectConditions(const LevelProperties& level) const;
};

} // namespace rummage
