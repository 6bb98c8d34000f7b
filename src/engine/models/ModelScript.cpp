/*
 * Splits model files into lines of clauses and files them under the model or part they belong to,
 * without checking shapes or placements. Add cuts a text into lines, ParseClauses breaks up each
 * one, and AddLine stores it as a colour, a new definition or a line of the current one. Shape
 * lines keep their colours as words, so a colour may come from a file added later.
 */
#include "engine/models/ModelScript.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rummage {

namespace {

std::vector<ModelLine::Clause> ParseClauses(std::string_view text)
{
    std::vector<ModelLine::Clause> clauses;
    for (std::string_view word : SplitWords(text.substr(0, text.find("//")), " ,\t\r")) {
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // A word is a number when all of it parses as a finite one; `5a` and `inf` stay words.
        // `view 10 0 0` becomes one clause with three numbers. A number that opens a line has no
        // clause to join and becomes the command.
        if (error == std::errc() && end == word.data() + word.size() && std::isfinite(number) && !clauses.empty())
            clauses.back().numbers.push_back(number);
        else
            clauses.push_back({std::string(word), {}});
    }
    return clauses;
}

} // namespace

// The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

const ModelLine::Clause* ModelLine::Find(std::string_view word) const
{
    // The search skips the command, so the line must have at least that one clause. The first
    // match wins.
    const auto found
        = std::find_if(clauses.begin() + 1, clauses.end(), [&](const Clause& c) { return c.word == word; });
    return found == clauses.end() ? nullptr : &*found;
}

float ModelLine::Number(std::string_view word, float fallback, size_t index) const
{
    const Clause* clause = Find(word);
    return clause && index < clause->numbers.size() ? clause->numbers[index] : fallback;
}

void ModelScript::Add(std::string_view file, std::string_view text)
{
    // Null again for each file, so a model does not run on into the next one.
    Definition* current = nullptr;
    for (size_t start = 0, number = 1; start < text.size(); ++number) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const ModelLine line{fmt::format("{}:{}", file, number), ParseClauses(text.substr(start, end - start))};
        start = end + 1;
        try {
            if (!line.clauses.empty())
                AddLine(line, current);
        } catch (const ModelError& error) {
            throw ModelError(fmt::format("{}: {}", line.place, error.what()));
        }
    }
}

void ModelScript::AddLine(ModelLine line, Definition*& current)
{
    // Copied, because the line is moved away below while the name is still needed for messages.
    const std::string command = line.command();
    if (command != "collider" && line.clauses.size() < 2)
        throw ModelError(fmt::format("'{}' needs a name or a paint", command));

    if (command == "color") {
        // The value is looked up at once, so a colour may be named after another one, but that one
        // must come earlier.
        if (!m_colors.emplace(line.clauses[1].word, ColorOf(line.clauses.back().word)).second)
            throw ModelError(fmt::format("'{}' is defined twice", line.clauses[1].word));
    } else if (command == "model" || command == "part") {
        const std::string name = line.clauses[1].word;
        const auto [entry, added] = m_definitions.emplace(name, Definition{std::move(line), {}});
        if (!added)
            throw ModelError(fmt::format("'{}' is defined twice", name));
        // Stays valid while more definitions are added, as map nodes do not move. Models and parts
        // share one set of names.
        current = &entry->second;
        if (current->isModel())
            m_modelNames.push_back(name);
    } else if (current) {
        current->lines.push_back(std::move(line));
    } else {
        throw ModelError(fmt::format("'{}' is outside any model", command));
    }
}

const ModelScript::Definition* ModelScript::Find(std::string_view name) const
{
    const auto found = m_definitions.find(name);
    return found == m_definitions.end() ? nullptr : &found->second;
}

Vec3 ModelScript::ColorOf(std::string_view word) const
{
    // A defined name goes before any reading of the word as a colour value.
    if (const auto named = m_colors.find(word); named != m_colors.end())
        return named->second;
    if (const auto color = ParseColor(word))
        return Vec3(*color);
    throw ModelError(fmt::format("unknown colour '{}'", word));
}

} // namespace rummage
