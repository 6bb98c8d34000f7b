// How Level turns a level file into an attempt.
#include "level/Level.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "level/DifficultyModel.h"
#include "level/LevelHooks.h"
#include "level/board/Board.h"
#include "level/board/Selection.h"
#include "level/board/shapes/Shape.h"
#include "level/boosters/Boosters.h"
#include "level/collector/CollectiblesCollector.h"
#include "level/collector/Collector.h"
#include "level/data/LevelManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/core/ProfileVersionUpdate.h"
#include "profile/purchases/ProfilePurchases.h"
#include "segmentation/SegmentationManager.h"

#include <algorithm>

namespace rummage {
namespace {

/// A missed tutorial, where it may, redirects `fileIndex` to its own level.
std::optional<LevelProperties> LoadProperties(int& fileIndex, bool applyEase, bool playsMissedTutorial)
{
    const LevelManager& levels = LevelManager::instance();
    LevelDifficulty& difficulty = Profile::instance().progress().difficulty;
    // This first read, with the difficulty as it stands, serves only to ask whether a tutorial was
    // missed.
    const auto due = playsMissedTutorial ? levels.GetProperties(fileIndex, difficulty) : std::nullopt;
    if (const int missed = due ? LevelHooks::missedTutorialLevel(*due) : 0; missed > 0)
        fileIndex = missed;
    // The variant is chosen after the redirect, for the file that will really be played.
    // difficulty refers to the saved progress, so the choice outlasts this call.
    if (applyEase)
        difficulty = DifficultyModel::ChooseVariant(fileIndex);
    return levels.GetProperties(fileIndex, difficulty);
}

void CountDay(DateTime& lastDay, int& days)
{
    const DateTime now = Clock::now();
    // Compares calendar days, not hours: 23:50 and 00:10 are two days, while two attempts on one
    // day count once.
    if (lastDay.date() != now.date()) {
        lastDay = now;
        CountOne(days);
    }
}

/// The days played count for every level; the attempts only for the player's own.
void CountDays()
{
    const Profile& profile = Profile::instance();
    ProfileProgress& progress = profile.progress();
    ProfileSegmentation& segmentation = profile.segmentation();
    CountDay(progress.lastAttemptDate, progress.playedUniqueDaysAttemptsCount);
    // This count runs only for players with an earlier purchase.
    if (!profile.previousPurchases().purchases.empty())
        CountDay(segmentation.lastGameplayDateSinceLastPurchase, segmentation.playedUniqueDaysCountSinceLastPurchase);
}

// Multiplies the factors, so 1 leaves the board as it is. It reads ease, complexity, super ease
// and the configured multiplier from the level, which must be set before BeginAttempt calls
// MakeRecipe.
float ModelMultiplier(const Level& level)
{
    using namespace DifficultyModel;
    return level.configItemsCountMultiplier() * level.superEaseFactor() * loopItemCountMultiplier(level.ease())
        * LoopItemCountMultiplierComplexity(level.complexity()) * easeByDaysMultiplierFactor()
        * itemPacksCountMultiplier(level.complexity());
}

float AddAssist(float assist, float more)
{
    return std::clamp(assist + more, -1.f, 1.f);
}

/// All but the goals.
BoardRecipe MakeRecipe(
    const Level& level, const LevelProperties& properties, float overrideMultiplier, const SkillModifiers& skill)
{
    const Config& config = Config::instance();
    LevelStartModifiers features;
    LevelHooks::startModifiers.CallAll(level, features);

    BoardRecipe recipe{
        .items = properties.board.items, .badge = static_cast<int>(level.badge()), .extraItems = features.junkItems};
    recipe.isHolidayChallenge = level.mode() == LevelMode::HOLIDAY_CHALLENGE;
    // A level with a shape skips these multipliers, and its recipe starts from the default count.
    if (!properties.hasShape())
        recipe.countMultiplier
            = features.itemsMultiplier * overrideMultiplier * ModelMultiplier(level) * skill.boardMultiplier;
    // The file states assist in hundredths, the other parts as fractions.
    recipe.assistFactor = AddAssist(properties.assist / 100,
        config.GetValue("game.assistBase", 0.f) + features.assist + DifficultyModel::easeByDaysAssistFactor()
            + skill.assist);

    // The limit is exclusive: with 20, the last level eased has index 19.
    if (level.index() < Profile::instance().versionUpdate().newItemsEaseMaxLevel) {
        recipe.countMultiplier *= config.GetValue("newItems.ease.boardItemsModifier", 1.f);
        recipe.assistFactor = AddAssist(recipe.assistFactor, config.GetValue("newItems.ease.assistOffset", 0.f));
    }
    return recipe;
}

// Adds up goals and board items as the file lists them, before any multiplier: 9 and 30 give 39.
// The 64-bit sum is clamped, so large counts cannot overflow.
int CountItemsOfFile(const LevelProperties& properties)
{
    int64_t count = 0;
    for (const GoalItemProperties& item : properties.goals.items)
        count += item.count;
    for (const BoardItemProperties& item : properties.board.items)
        count += item.count;
    return ClampToInt(count);
}

} // namespace

// Starts a new attempt and returns false if no level can be loaded. In that case no attempt or day
// is counted and the state stays as it was, though mode and challenge number are already set.
bool Level::Play(const Rect& gameArea, const LevelProperties* properties, bool applyEase, bool playsMissedTutorial)
{
    ProfileProgress& progress = Profile::instance().progress();
    int fileIndex = LevelManager::instance().NormalizeLevelIndex(progress.savedLevel);
    const std::optional<ChallengeLevel> challenge = LevelHooks::challengeLevels.First();
    m_mode = challenge ? Mode::HOLIDAY_CHALLENGE : Mode::STANDARD;
    m_challengeNumber = challenge ? challenge->number : 0;
    // Properties passed in win over a challenge, and a challenge over the player's own level. Only
    // the last case can redirect fileIndex or choose a new difficulty.
    const std::optional<LevelProperties> level = properties ? std::optional(*properties)
        : challenge                                         ? challenge->properties
                                                            : LoadProperties(fileIndex, applyEase, playsMissedTutorial);
    if (!level) {
        if (challenge)
            Log::Warning("[Level] Challenge level {} cannot be loaded", m_challengeNumber);
        else
            Log::Error("[Level] Level {} cannot be loaded", progress.savedLevel + int64_t{1});
        return false;
    }

    // The two indices differ when the file played is not the one at savedLevel, as after a
    // redirect to a missed tutorial.
    m_index = progress.savedLevel;
    m_originalIndex = fileIndex;
    m_superEase = DifficultyModel::SuperEaseThreshold(level->superEase);
    m_badge = level->badge;
    m_ease = level->ease;
    m_complexity = level->complexity;
    CountDays();
    if (m_mode == Mode::STANDARD)
        CountOne(progress.attempts);
    // Needs the values set above, because the multipliers and the skill modifiers depend on them.
    BeginAttempt(gameArea, *level);

    NoteLevelSource();
    LevelHooks::counterResets.CallAll();
    LoadReviveConfiguration();
    progress.matchMade = false;
    // Stores the counted attempt and days, the difficulty and the cleared matchMade together.
    Profile::Save();
    // Comes last, so that whatever reacts to INTRO finds the level ready and saved.
    SetState(State::INTRO);
    return true;
}

// Builds the board, the clock and the statistics. Each step uses results of earlier ones, so the
// order is fixed: multipliers, recipe, shape, goals, board, duration, statistics.
void Level::BeginAttempt(const Rect& gameArea, const LevelProperties& properties)
{
    const SkillModifiers skill = SegmentationManager::GetSkillModifiers(m_complexity);
    SegmentationOverrides overrides;
    overrides.Load(properties.segmentationOverrides);
    m_configItemsCountMultiplier = DifficultyModel::boardItemsMultiplier();
    BoardRecipe recipe = MakeRecipe(*this, properties, overrides.boardItemsMultiplier, skill);
    m_totalItemsCountMultiplier = recipe.countMultiplier;

    // The game area comes first, since the shape is loaded into the board's bounds.
    m_board->SetGameArea(gameArea);
    m_shape->Load(properties.shapeId(), m_board->generationBounds());
    m_selection->Reset();
    const float goalFactor
        = overrides.goalItemsMultiplier * Config::instance().GetValue("game.goalItemsMultiplier", 1.f);
    // A level with a shape keeps the goal counts of its file.
    m_goals.Load(properties.goals, properties.hasShape() ? 1 : goalFactor);
    // The board needs the goals as scaled by Load, so they join the recipe only now.
    recipe.goals = m_goals.ForBoard();
    m_board->Load(recipe, m_shape.get());
    ResetParts();

    const float seconds = overrides.levelTimeMultiplier * properties.duration * skill.timeMultiplier;
    // The duration also depends on how many items there are, so the board must be filled by now. A
    // file with 180 seconds and multipliers of 1.1 and 1 passes in 198.
    m_duration = DifficultyModel::Duration(seconds, m_board->count());
    setTimeRemaining(m_duration);
    setPaused(false);
    m_timerTicking = true;

    // Reset must precede the assignments below, or it would wipe them.
    m_stats->Reset();
    m_stats->originalDuration = properties.duration;
    m_stats->boardSize = m_board->count();
    m_stats->boardSizeFactor = m_board->sizeFactor();
    m_stats->assist = recipe.assistFactor;
    m_stats->boardSizeBase = CountItemsOfFile(properties);
}

void Level::ResetParts()
{
    m_collector->Reset();
    m_collectiblesCollector->Reset();
    m_boosters->Reset();
    // The hooks run once the level's own parts are reset, so they find a fresh collector and
    // boosters.
    LevelHooks::boardResets.CallAll(*this);
}

void Level::NoteLevelSource()
{
    // Copies the source into the level, so the reports name what was noted at the start of the
    // attempt.
    m_levelSet = LevelManager::instance().levelSet();
    m_levelRemoteBundle = LevelManager::instance().levelRemoteBundle();
}

float Level::superEaseFactor() const
{
    // Worked out at each call from the threshold that Play or Deserialize stored.
    return DifficultyModel::superEaseFactor(m_superEase);
}

} // namespace rummage
