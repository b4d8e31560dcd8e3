// Each test is a new game: nothing the trainer was told about another test's
// world holds. (Within a test, a frame's end clears the memo as a wait does.)
#include <gtest/gtest.h>

#include "host/natives.h"

namespace {

struct ForgetAtTestStart : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { memo::ForgetAll(); }
};

const bool Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetAtTestStart);
    return true;
}();

}  // namespace
