// While one lives, logged errors are collected instead of failing the test.
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace rummage {

class ExpectedErrors {
public:
    ExpectedErrors();
    ~ExpectedErrors();

    const std::vector<std::string>& all() const { return m_errors; }
    bool Contain(std::string_view text) const;

private:
    std::vector<std::string> m_errors;
    Log::Sink m_previous;
};

} // namespace rummage
