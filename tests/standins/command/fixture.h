// A PC in the empty directory E:\TRY, with the witness in C:\TALO.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "platform/base/text.h"
#include "tests/support/pc.h"

class CommandTest : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    // The members exist before this body runs, so pc is already set up when the directory is made
    // and entered.
    CommandTest() {
        dos::makeDirectory("e:\\try");
        dos::enterDirectory("e:\\try");
        std::filesystem::copy_file(WITNESS, dos::hostPath("c:\\talo\\witness.exe"));
    }

    // Everything in E:\TRY and below on the host, so that a draft left behind shows too.
    static Files files() {
        const std::filesystem::path root = dos::hostPath("e:\\try");
        Files found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                // The keys are paths below the root, such as sub/s.6rn. Directories themselves get
                // no entry.
                found[entry.path().lexically_relative(root)] = testing_support::readHostText(entry);
            }
        }
        return found;
    }

    static void setFiles(const Files& wanted) {
        // files() has finished its walk and returned a map before the first removal, so the loop
        // does not depend on the directory that it changes. Subdirectories stay.
        for (const auto& [name, text] : files()) {
            dos::removeFile("e:\\try\\" + name);
        }
        for (const auto& [name, text] : wanted) {
            dos::writeFile("e:\\try\\" + name, text);
        }
    }

    // What the line writes to standard output.
    std::string outputOf(const std::string& line, int exitCode = 0) {
        // The output goes to the root of E:, outside E:\TRY, so that it does not turn up in
        // files().
        EXPECT_EQ(pc.command(line + ">e:\\output"), exitCode) << line;
        return dos::readTextFile("e:\\output");
    }

    static void writeBatch(std::string_view path, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        dos::writeFile(path, text);
    }

    std::string outputOfBatch(std::vector<std::string> lines, int exitCode = 0) {
        // Keeps the batch lines themselves out of the captured output.
        lines.insert(lines.begin(), "@echo off");
        writeBatch("e:\\job.bat", lines);
        return outputOf("e:\\job", exitCode);
    }

    testing_support::Pc pc;
};
