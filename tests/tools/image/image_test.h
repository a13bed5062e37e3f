// What the tests of the image library share: a folder, and the messages of the error channel.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/host.h"
#include "tests/tools/image/fixtures.h"
#include "tools/lib/support/error.h"

namespace image_fixtures {

class ImageTest : public testing::Test {
protected:
    // Gives the file's path.
    std::string put(const base::Bytes& bytes, std::string_view name = "in.6rn") const {
        testing_support::writeHostFile(folder / name, bytes);
        return folder / name;
    }

    std::string put(const ImageFile& file, std::string_view name = "in.6rn") const {
        return put(file.bytes(), name);
    }

    base::Bytes written() const { return testing_support::readHostFile(output); }

    static int exitCodeOf(const std::function<void()>& work) {
        try {
            work();
        } catch (const tools::Exit& exit) {
            return exit.code;
        }
        return 0;
    }

    // A test takes the messages that it expects.
    void TearDown() override { EXPECT_EQ(errors.take(), ""); }

    testing_support::TemporaryFolder folder;
    std::string output = folder / "out.6rn";
    tools::ErrorCapture errors;
};

} // namespace image_fixtures
