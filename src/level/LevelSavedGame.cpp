// A Level in play as a document. Only the hand-made first level is ever stored so.
#include "level/Level.h"

#include "base/JSONUtils.h"
#include "level/board/Board.h"
#include "level/board/Selection.h"
#include "level/board/shapes/Shape.h"
#include "level/boosters/Boosters.h"
#include "level/collector/Collector.h"
#include "profile/Profile.h"

namespace rummage {
namespace {

// A level stored with 3 seconds left comes back with 10, so it is not lost right after resuming.
constexpr float MINIMUM_SERIALIZED_TIME_REMAINING = 10;
// Stands in for an ease value the document does not have.
constexpr int NEVER_EASED = 999;

} // namespace

// Brings back the stored attempt, or starts a new one through Play if the document cannot be used.
// The result is false only when that Play fails.
bool Level::Resume(const Rect& gameArea)
{
    const ProfileProgress& progress = Profile::instance().progress();
    // Without goals it is damaged, and could never be won.
    if (progress.savedGame["goals"].empty())
        return Play(gameArea);

    // The walls must stand first: moving them in afterwards would scatter the items.
    m_board->SetGameArea(gameArea);
    try {
        Deserialize(progress.savedGame);
    } catch (const JsonError&) {
        // Deserialize may have stopped halfway. Play assigns the level's values and reloads its
        // parts, so the half-read ones do not remain.
        return Play(gameArea);
    }
    LoadReviveConfiguration();
    setPaused(false);
    // A level already won or lost must not be put back into play.
    if (m_state != State::VICTORY && !isDefeated())
        SetState(State::GAME_ON);
    OnResumed.Raise(*this);

    if (progress.savedLevel == 0 && !progress.matchMade) {
        // The start of a first level without a match is reported on resuming. The source is noted
        // before that, because the report includes the bundle and the level set.
        NoteLevelSource();
        ReportStartedAnalytics();
    }
    return true;
}

Json Level::Serialize() const
{
    Json json = Json::Object({
        {"index", m_index},
        {"originalIndex", m_originalIndex},
        {"duration", m_duration},
        {"timeRemaining", std::max(m_timeRemaining, MINIMUM_SERIALIZED_TIME_REMAINING)},
        {"mode", JSONUtils::EncodeEnum(m_mode)},
        {"badge", JSONUtils::EncodeEnum(m_badge)},
        {"ease", m_ease},
        {"superEase", m_superEase},
        {"levelSet", m_levelSet},
        {"shape", m_shape->Serialize()},
        {"goals", m_goals.Serialize()},
        {"board", m_board->Serialize()},
        {"collector", m_collector->Serialize()},
    });
    // The boosters' entries are merged into the top level of the document, which is why
    // Deserialize hands them the whole of it.
    return json.SetAll(m_boosters->Serialize()).Set("stats", m_stats->Serialize());
}

void Level::Deserialize(const Json& json)
{
    m_index = json["index"].asInt();
    m_originalIndex = json["originalIndex"].asInt();
    m_duration = json["duration"].asFloat();
    // Goes through the setter, as in BeginAttempt, and not straight to the member.
    setTimeRemaining(json["timeRemaining"].asFloat());
    m_mode = JSONUtils::DecodeEnum<Mode>(json["mode"]);
    m_badge = JSONUtils::DecodeEnum<Badge>(json["badge"]);
    m_ease = json["ease"].asInt(NEVER_EASED);
    m_superEase = json["superEase"].asInt(NEVER_EASED);
    m_levelSet = json["levelSet"].asString();

    m_selection->Reset();
    // Shape, goals and board follow the order in which BeginAttempt loads them. The shape uses the
    // bounds of the board, whose game area Resume has already set.
    m_shape->Deserialize(json["shape"], m_board->generationBounds());
    m_goals.Deserialize(json["goals"]);
    m_board->Deserialize(json["board"]);
    m_collector->Deserialize(json["collector"]);
    m_boosters->Deserialize(json);
    m_stats->Deserialize(json["stats"]);
}

} // namespace rummage
