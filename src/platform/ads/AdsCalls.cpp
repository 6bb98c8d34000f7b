/*
 * Keeps one list of calls per run: Note appends to it, and Take hands it over and leaves an empty
 * one.
 */
#include "platform/ads/AdsCalls.h"

#include "engine/core/PerRun.h"

#include <utility>

namespace rummage::AdsCalls {
namespace {

struct Calls {
    Json list = Json::Array();
};

PerRun<Calls> s_calls;

} // namespace

void Note(std::string_view call, Json arguments)
{
    arguments.Set("call", call);
    s_calls->list.Add(std::move(arguments));
}

Json Take()
{
    return std::exchange(s_calls->list, Json::Array());
}

} // namespace rummage::AdsCalls
