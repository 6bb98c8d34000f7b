/*
 * Tallies special items by kind in a map. Board::OnItemAdded raises the counts and Level::OnMatch
 * the interactions, while Reset discards both and counts the board afresh. Items of other types
 * yield no kind and are ignored.
 */
#include "level/stats/ElementStats.h"

#include "base/JSONUtils.h"
#include "level/Level.h"
#include "level/board/Board.h"

namespace rummage {

ElementStats::ElementStats(Board& board) : m_board(board)
{
    Board::OnItemAdded.Subscribe(this, &ElementStats::OnItemAdded);
    // The first item alone decides the kind, so a match of three clocks adds one interaction, not
    // three. An empty match adds nothing.
    Level::OnMatch.Subscribe(this, [this](Level&, const Level::Items& items) {
        if (const auto type = items.empty() ? std::nullopt : GetEntryType(*items.front()))
            ++m_entries[*type].interactions;
    });
    // Items placed before the subscription raised no event here, so they are counted now.
    Reset();
}

void ElementStats::Reset()
{
    m_entries.clear();
    for (const Item* item : m_board->items())
        OnItemAdded(*item);
}

std::optional<ElementStats::Entry::Type> ElementStats::GetEntryType(const Item& item)
{
    switch (item.type()) {
    case ItemType::CLOCK: return Entry::Type::CLOCK;
    case ItemType::LIGHTNING_BOLT: return Entry::Type::LIGHTNING_BOLT;
    case ItemType::ENLARGER: return Entry::Type::ENLARGER;
    case ItemType::MYSTERY_BOX: return Entry::Type::MYSTERY_BOX;
    default: return std::nullopt;
    }
}

void ElementStats::OnItemAdded(const Item& item)
{
    if (const auto type = GetEntryType(item))
        ++m_entries[*type].count;
}

Json ElementStats::Serialize() const
{
    Json json = Json::Object();
    for (const auto& [type, entry] : m_entries) {
        if (entry.count > 0 || entry.interactions > 0) {
            json.Set(JSONUtils::EnumToKey(type),
                Json::Object({{"count", entry.count}, {"interactions", entry.interactions}}));
        }
    }
    return json;
}

void ElementStats::Deserialize(const Json& json)
{
    m_entries.clear();
    for (const auto& [key, saved] : json.members()) {
        const auto type = JSONUtils::KeyToEnum<Entry::Type>(key);
        // One unknown key discards the entries read so far and recounts the board, rather than
        // keeping half a record.
        if (!type)
            return Reset();
        m_entries[*type] = {saved["count"].asInt(), saved["interactions"].asInt()};
    }
}

} // namespace rummage
