// The real ferrow on a fresh installation, with ways to prepare it and to see what it runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/common/defaults.h"
#include "platform/base/text.h"
#include "tests/support/pc.h"

namespace ferrow::fixtures {

using Lines = std::vector<std::string>;

class FerrowTest : public ::testing::Test {
protected:
    void Start(std::string_view keys, bool prompt = false) {
        dos::writeFile("e:\\wk\\defaults.oku", frontend::EncodeDefaults({.PromptFlag = prompt}));
        pc.start("ferrow");
        pc.press(keys);
    }

    // Each file holds its own name.
    static void MakeArchiveFiles(const Lines& names) {
        for (const std::string& name : names) {
            dos::writeFile("d:\\ar\\" + name, name);
        }
    }

    // "NAME=content" for each of the archive's files that match.
    static Lines ArchiveFiles(const std::string& pattern) {
        Lines files;
        for (const dos::Entry& entry : dos::find("d:\\ar\\" + pattern)) {
            files.push_back(entry.name + '=' + dos::readTextFile("d:\\ar\\" + entry.name));
        }
        return files;
    }

    // Puts a program in the place of `path` that only notes its command line.
    void Spy(const std::string& path, int exitCode = 0) {
        testing_support::installScript(path, R"(printf '%s\n' "${0##*/} $*" >>')" +
                                                 SpyLog().string() + "'; exit " +
                                                 std::to_string(exitCode));
    }

    // Those that the spies have noted since the last call.
    Lines Commands() {
        pc.ended();
        if (!std::filesystem::exists(SpyLog())) {
            return {};
        }
        Lines lines = base::splitLines(testing_support::readHostText(SpyLog()));
        std::filesystem::remove(SpyLog());
        return lines;
    }

    testing_support::Pc pc;

private:
    std::filesystem::path SpyLog() const { return pc.home() / "commands"; }
};

} // namespace ferrow::fixtures
