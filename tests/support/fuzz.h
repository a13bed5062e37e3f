// What a fuzz target defines, and a way to hand its bytes to a reader that wants a file.
#pragma once

#include <string>
#include <vector>

#include "platform/base/bytes.h"

// Feeds the bytes to the reader under test. Refusing them is fine; crashing or hanging is not.
void fuzzOne(base::ByteView input);

// A few small valid inputs to start from.
std::vector<base::Bytes> fuzzSeeds();

namespace testing_support {

// The host path of a file in memory that holds `bytes` until the next call.
std::string fileHolding(base::ByteView bytes);

} // namespace testing_support
