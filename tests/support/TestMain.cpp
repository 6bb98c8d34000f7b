/*
 * Runs the tests with a log that fails the running test on an error, and a reset of per-run state
 * after each test. Warnings go to stderr, and other levels are dropped. Both hooks are in place
 * before RUN_ALL_TESTS.
 */
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <gtest/gtest.h>

namespace {

/// Keeps one test's per-run state from reaching the next.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { rummage::PerRunBase::ResetAll(); }
};

} // namespace

int main(int argc, char** argv)
{
    using namespace rummage;

    testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    Log::Redirect([](Log::Level level, std::string_view message) {
        if (level == Log::Level::ERROR)
            ADD_FAILURE() << "Logged error: " << message;
        else if (level == Log::Level::WARNING)
            fmt::print(stderr, "warning: {}\n", message);
    });
    return RUN_ALL_TESTS();
}
