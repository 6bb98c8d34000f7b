/*
 * Collects the built-in levels over several frames and then hands out a normal and easy pair as a
 * template. OnUpdate drives the states from INITIAL through SCANNING to IDLE, and SetState does
 * the work of entering each. Scanned levels gather in m_levels by index and difficulty, where
 * OnButtonClicked looks up the pair.
 */
#include "tools/leveleditor/popups/levels/LevelEditorSelectTemplatePopup.h"

#include "engine/ui/Graphic.h"
#include "engine/values/Random.h"
#include "tools/leveleditor/model/LevelEditor.h"

#include <charconv>
#include <limits>

namespace rummage {
namespace {

/// Templates of a complexity come from here on, where the levels are no longer a lesson.
constexpr int FIRST_TEMPLATE_INDEX = 100;
constexpr std::string_view COMPLEXITY = "Complexity";

} // namespace

void LevelEditorSelectTemplatePopup::OnBind()
{
    m_scanningContainer = Bind("ScanningContainer");
    m_progressBar = Bind<Graphic>("ScanningContainer/ProgressBar/Fill");
    m_idleContainer = Bind("IdleContainer");
}

void LevelEditorSelectTemplatePopup::SetState(State state)
{
    m_state = state;
    // Entering the scan resets the bar, the scan and the levels together, so a second showing
    // doesn't mix with the first.
    if (state == State::SCANNING) {
        m_progressBar->setFillAmount(0);
        m_scan.Restart();
        m_levels.clear();
    }
    m_scanningContainer->setActive(state == State::SCANNING);
    m_idleContainer->setActive(state == State::IDLE);
}

void LevelEditorSelectTemplatePopup::OnUpdate()
{
    switch (m_state) {
    // The scan starts on the first update after showing; until then both containers are hidden.
    case State::INITIAL: return SetState(State::SCANNING);
    case State::SCANNING:
        m_progressBar->setFillAmount(m_scan.progress());
        // Step returns false once the scan is done. Each level is copied into the map, since the
        // choice comes in a later frame.
        if (!m_scan.Step([this](int index, LevelDifficulty difficulty, const LevelProperties& level) {
                m_levels[{index, difficulty}] = level;
            }))
            SetState(State::IDLE);
        return;
    case State::IDLE: return ClickOnBackKey();
    }
}

void LevelEditorSelectTemplatePopup::OnButtonClicked(const std::string& name)
{
    // Until the scan ends every button is ignored, including those left to the base class.
    if (m_state != State::IDLE)
        return;
    if (name == "Empty")
        return Close(false, {{"normal", LevelEditor::BlankLevel()}, {"easy", LevelEditor::BlankLevel()}});
    if (name.starts_with(COMPLEXITY)) {
        int complexity = 0;
        // Reads the digits after the prefix, so "Complexity3" gives 3; without digits the value
        // stays 0.
        std::from_chars(name.data() + COMPLEXITY.size(), name.data() + name.size(), complexity);
        const int index = GetLevelIndexForComplexity(
            complexity, LevelDifficulty::NORMAL, FIRST_TEMPLATE_INDEX, std::numeric_limits<int>::max());
        // Only the normal variant is matched by complexity; the easy one is taken from the same
        // index, whatever its own complexity. The popup stays open unless both are found.
        const auto normal = m_levels.find({index, LevelDifficulty::NORMAL});
        const auto easy = m_levels.find({index, LevelDifficulty::EASY});
        if (normal != m_levels.end() && easy != m_levels.end())
            Close(false, {{"normal", normal->second}, {"easy", easy->second}});
        return;
    }
    LevelEditorPopup::OnButtonClicked(name);
}

int LevelEditorSelectTemplatePopup::GetLevelIndexForComplexity(
    int complexity, LevelDifficulty difficulty, int minIndex, int maxIndex) const
{
    std::vector<int> candidates;
    for (const auto& [key, level] : m_levels) {
        // Both bounds are inclusive.
        if (key.second == difficulty && key.first >= minIndex && key.first <= maxIndex
            && level.complexity == complexity)
            candidates.push_back(key.first);
    }
    return candidates.empty() ? 0 : candidates[Random::shared().Next(static_cast<int>(candidates.size()))];
}

} // namespace rummage
