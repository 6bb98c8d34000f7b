/*
 * Wraps the steps of both home chains so that each still runs and returns its own answer, while
 * `acted` is called after those whose answer is true.
 */
#include "tests/driver/HomeChainWatch.h"

#include "home/HomeHooks.h"

#include <algorithm>
#include <vector>

namespace rummage {
namespace {

using Chain = SlotList<StepAnswer(HomePanel&)>;

void Watch(Chain& chain, std::span<const std::string_view> leftOut,
    const std::function<void(std::string_view, HomePanel&)>& acted)
{
    // Steps are gathered first, so that no slot is cleared or refilled while the chain is being
    // walked.
    std::vector<std::pair<std::string_view, Chain::Value>> steps;
    for (const auto& filled : chain) {
        if (std::ranges::find(leftOut, filled.name) == leftOut.end())
            steps.emplace_back(filled.name, filled.value);
    }
    for (auto& [name, step] : steps) {
        chain.Clear(name);
        chain.Fill(name, [name, step, acted](HomePanel& panel) {
            const StepAnswer answer = step(panel);
            if (answer)
                acted(name, panel);
            return answer;
        });
    }
}

} // namespace

void WatchHomeChain(
    std::span<const std::string_view> leftOut, std::function<void(std::string_view step, HomePanel& panel)> acted)
{
    // Calling this twice on the same chains wraps the wrappers, and both listeners hear each step.
    Watch(HomeHooks::unskippablePopups, leftOut, acted);
    Watch(HomeHooks::autoPopups, leftOut, acted);
}

} // namespace rummage
