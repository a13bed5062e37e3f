// The fixture for tests that read and write images: their files, and no message left unexpected.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "tests/tools/image/fixtures.h"
#include "tests/tools/support/tool_fixture.h"

namespace image_fixtures {

class ImageTest : public testing_support::QuietToolTest {
protected:
    static constexpr const char* Output = "out.6rn";

    // Gives the file's name.
    static std::string put(const base::Bytes& bytes, const std::string& name = "in.6rn") {
        testing_support::writeHostFile(name, bytes);
        return name;
    }

    static std::string put(const ImageFile& file, const std::string& name = "in.6rn") {
        return put(file.bytes(), name);
    }

    static base::Bytes written() { return testing_support::readHostFile(Output); }

    void TearDown() override { EXPECT_EQ(messages(), ""); }
};

} // namespace image_fixtures
