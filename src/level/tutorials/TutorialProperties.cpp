/*
 * Turns the JSON list of tutorials into entries and back, and tells what an entry asks of a level.
 * Loading decodes each record together with its conditions. Levels and switches that come from the
 * configuration are looked up at each call rather than stored, so the answers can change while the
 * entries stay the same. Conditions are tested against the goals and board items of a level.
 */
#include "level/tutorials/TutorialProperties.h"

#include "base/JSONUtils.h"
#include "config/Config.h"
#include "level/data/LevelProperties.h"
#include "level/items/ItemManager.h"

#include <algorithm>

namespace rummage {

namespace {

// The test runs on goals and board items alike, so it may use only fields that both have.
template <class Test>
bool AnyEntry(const LevelProperties& level, Test test)
{
    return std::ranges::any_of(level.goals.items, test) || std::ranges::any_of(level.board.items, test);
}

} // namespace

std::optional<TutorialCondition> TutorialCondition::Create(const Json& json)
{
    if (!json.Has("type"))
        return std::nullopt;
    return TutorialCondition{
        .type = JSONUtils::DecodeEnum<Type>(json["type"]),
        .itemType = JSONUtils::DecodeEnum<ItemType>(json["itemType"]),
        .containerType = JSONUtils::DecodeEnum<ItemContainer>(json["containerType"]),
        .modifierType = JSONUtils::DecodeEnum<ItemModifier>(json["modifierType"]),
    };
}

Json TutorialCondition::Serialize() const
{
    Json json = Json::Object({{"type", JSONUtils::EncodeEnum(type)}});
    // The last branch stands for MODIFIER, so a further Type needs a branch of its own here.
    if (type == Type::ITEM)
        json.Set("itemType", JSONUtils::EncodeEnum(itemType));
    else if (type == Type::CONTAINER)
        json.Set("containerType", JSONUtils::EncodeEnum(containerType));
    else
        json.Set("modifierType", JSONUtils::EncodeEnum(modifierType));
    return json;
}

bool TutorialCondition::Check(const LevelProperties& level) const
{
    switch (type) {
    case Type::ITEM:
        return AnyEntry(level, [this](const auto& entry) {
            // An id that the item manager does not know gives null and counts as no match.
            const ItemProperties* item = ItemManager::instance().GetProperties(entry.id);
            return item && item->type == itemType;
        });
    case Type::CONTAINER:
        // NONE is the default, and would otherwise match every entry that has no container.
        return containerType != ItemContainer::NONE
            && AnyEntry(level, [this](const auto& entry) { return entry.container == containerType; });
    case Type::MODIFIER:
        // Looks at the board items alone, unlike the other two types.
        return modifierType != ItemModifier::NONE
            && std::ranges::count(level.board.items, modifierType, &BoardItemProperties::modifier) > 0;
    }
    return false;
}

TutorialProperties TutorialProperties::FromJson(const Json& json)
{
    TutorialProperties tutorial;
    tutorial.id = json["id"].asString();
    tutorial.type = JSONUtils::DecodeEnum<TutorialType>(json["type"]);
    tutorial.prefab = json["prefab"].asString();
    tutorial.levelIndex = json["levelIndex"].asInt();
    tutorial.levelConfigKey = json["levelConfigKey"].asString();
    tutorial.metaGameTrigger = json["metaGameTrigger"].asString();
    tutorial.enabledConfigKey = json["enabledConfigKey"].asString();
    // The key alone creates the list, even with nothing in it, which keeps an empty list apart
    // from an absent one.
    if (json.Has("injectConditions"))
        tutorial.injectConditions.emplace();
    for (const Json& element : json["injectConditions"].items()) {
        // Elements without a type are skipped, so a list of nothing else stays empty and is never
        // met.
        if (const auto condition = TutorialCondition::Create(element))
            tutorial.injectConditions->push_back(*condition);
    }
    return tutorial;
}

std::vector<TutorialProperties> TutorialProperties::LoadAll()
{
    const Json file = JSONUtils::LoadResource(PATH);
    if (!file["tutorials"].isArray())
        throw JsonError("there is no list of tutorials");
    std::vector<TutorialProperties> tutorials;
    for (const Json& record : file["tutorials"].items())
        tutorials.push_back(FromJson(record));
    return tutorials;
}

Json TutorialProperties::Serialize() const
{
    Json json = Json::Object({
        {"id", id},
        {"type", JSONUtils::EncodeEnum(type)},
        {"prefab", prefab},
        {"levelIndex", levelIndex},
        {"levelConfigKey", levelConfigKey},
        {"metaGameTrigger", metaGameTrigger},
    });
    if (!enabledConfigKey.empty())
        json.Set("enabledConfigKey", enabledConfigKey);
    if (injectConditions && !injectConditions->empty()) {
        const auto write = [](const TutorialCondition& condition) { return condition.Serialize(); };
        json.Set("injectConditions", Json::ArrayOf(*injectConditions, write));
    }
    return json;
}

int TutorialProperties::level() const
{
    // A level number of 5 gives index 4. Zero, a negative number or a key missing from the
    // configuration gives -1.
    const int number = levelConfigKey.empty() ? levelIndex : Config::instance().GetValue(levelConfigKey, 0);
    return std::max(number, 0) - 1;
}

bool TutorialProperties::isSwitchedOn() const
{
    // A key that is named but missing from the configuration counts as off.
    return enabledConfigKey.empty() || Config::instance().GetValue(enabledConfigKey, false);
}

bool TutorialProperties::CheckInjectConditions(const LevelProperties& level) const
{
    const auto holds = [&](const TutorialCondition& condition) { return condition.Check(level); };
    return injectConditions && std::ranges::any_of(*injectConditions, holds);
}

} // namespace rummage
