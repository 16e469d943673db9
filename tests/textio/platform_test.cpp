// The platform services: the private temporary directory of the host and the
// local date and time of the date block.
#include "textio/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch_dir.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

TEST(PrivateDirectory, IsNewOwnedByTheUserAloneAndNamedAfterItsPrefix) {
    testing::ScratchDir dir;
    const fs::path first = CreatePrivateDirectory(dir.path(), "quarn-");
    const fs::path second = CreatePrivateDirectory(dir.path(), "quarn-");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    for (const fs::path& made : {first, second}) {
        EXPECT_TRUE(made.is_absolute()) << made;
        EXPECT_TRUE(fs::is_directory(made)) << made;
        EXPECT_EQ(made.parent_path(), dir.path());
        const std::string name = made.filename().string();
        EXPECT_EQ(name.rfind("quarn-", 0), 0u) << name;
        EXPECT_EQ(name.size(), std::string("quarn-").size() + 6) << name;
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    }
}

TEST(PrivateDirectory, IsEmptyWhenTheParentIsMissing) {
    testing::ScratchDir dir;
    EXPECT_TRUE(CreatePrivateDirectory(dir.path() / "missing", "quarn-").empty());
    EXPECT_TRUE(dir.IsEmpty());
}

// A clock read into the wrong fields (a year since 1900, a month from 0)
// shows as a date outside these ranges.
TEST(LocalClock, GivesAPlausibleDateAndTime) {
    const LocalDateTime now = CurrentLocalDateTime();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_GE(now.hour, 0);
    EXPECT_LE(now.hour, 23);
    EXPECT_GE(now.minute, 0);
    EXPECT_LE(now.minute, 59);
    EXPECT_GE(now.second, 0);
    EXPECT_LE(now.second, 60);
}

}  // namespace
}  // namespace quarn
