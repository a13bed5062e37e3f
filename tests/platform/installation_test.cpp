/*
 * Installs a small source tree into a home folder, changes both sides as a user and a new build
 * would, and installs again. Programs must follow the source, while other files stay as the user
 * left them.
 */
#include <gtest/gtest.h>

#include "host/installation.h"
#include "tests/support/host.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

TEST(Installation, RefreshesProgramsAndLeavesTheUsersFilesAlone) {
    const TemporaryFolder source;
    const TemporaryFolder home;
    fs::create_directories(source / "c/talo");
    fs::create_directories(source / "b");
    for (const char* name : {"c/talo/tool.exe", "c/talo/settings", "c/talo/sample"}) {
        writeHostFile(source / name, "first build");
    }
    fs::permissions(source / "c/talo/tool.exe", fs::perms::owner_all);
    host::install(source.path(), home.path());
    EXPECT_TRUE(fs::is_directory(home / "b"));
    EXPECT_EQ(readHostText(home / "c/talo/settings"), "first build");

    writeHostFile(home / "c/talo/settings", "the user's");
    fs::remove(home / "c/talo/sample");
    for (const char* name : {"c/talo/tool.exe", "c/talo/settings"}) {
        writeHostFile(source / name, "second build");
        // Writing alone might leave the times too close to tell apart; an hour makes the source
        // plainly newer. Settings gets the same treatment, so its survival isn't due to its age.
        fs::last_write_time(source / name,
                            fs::last_write_time(source / name) + std::chrono::hours(1));
    }
    host::install(source.path(), home.path());
    EXPECT_EQ(readHostText(home / "c/talo/tool.exe"), "second build");
    EXPECT_EQ(fs::status(home / "c/talo/tool.exe").permissions(), fs::perms::owner_all);
    EXPECT_EQ(readHostText(home / "c/talo/settings"), "the user's");
    // The source still has the sample, but a file that the user deleted doesn't return.
    EXPECT_FALSE(fs::exists(home / "c/talo/sample"));
}

} // namespace
