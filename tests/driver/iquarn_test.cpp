// The entry point's interface check and its guard at the C boundary.
#include "quarn/quarn.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "support/case_names.h"

namespace quarn {
namespace {

// The first two values are passed to IQUARN; expected is the status it must return.
struct InterfaceCase {
    int first;
    int second;
    int expected;
};

class InterfaceValues : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(InterfaceValues, MismatchReturnsWithoutTouchingAFile) {
    testing::ScratchDir dir;
    EXPECT_EQ(IQUARN(GetParam().first, GetParam().second), GetParam().expected);
    // An empty scratch directory shows that a rejected call creates no file.
    EXPECT_TRUE(dir.IsEmpty());
}

// A wrong first value gives 2 whatever the second; a matching first with a wrong second gives 1.
INSTANTIATE_TEST_SUITE_P(
    Mismatches, InterfaceValues,
    ::testing::Values(InterfaceCase{QUARN_INTERFACE_ID + 1, QUARN_INTERFACE_VERSION, 2},
                      InterfaceCase{QUARN_INTERFACE_ID + 1, QUARN_INTERFACE_VERSION + 1, 2},  // whatever the second
                      InterfaceCase{0, 0, 2},
                      InterfaceCase{QUARN_INTERFACE_ID, QUARN_INTERFACE_VERSION + 1, 1},
                      InterfaceCase{QUARN_INTERFACE_ID, -1, 1}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("first", p.first, "second", p.second);
    });

// With matching interface values, an empty directory gives the run no file to read, so it stops
// with status 1.
TEST(EntryPoint, MissingExchangeFileGivesStatusOne) {
    testing::ScratchDir dir;
    EXPECT_EQ(IQUARN(QUARN_INTERFACE_ID, QUARN_INTERFACE_VERSION), 1);
}

}  // namespace
}  // namespace quarn
