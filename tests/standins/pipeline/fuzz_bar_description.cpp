/*
 * Parses arbitrary bytes as a bar description and encodes whatever is accepted. A
 * std::runtime_error counts as a refusal; another exception escapes and ends the run as a failure.
 */
#include "standins/pipeline/model/bar_description.h"
#include "standins/pipeline/model/model_file.h"
#include "tests/standins/pipeline/fixtures.h"
#include "tests/support/fuzz.h"

void fuzzOne(base::ByteView input) {
    try {
        encodeModel(standins::parseBarDescription(base::asText(input)));
    } catch (const std::runtime_error&) {
        // refused
    }
}

std::vector<base::Bytes> fuzzSeeds() {
    return {base::ByteWriter().put(base::asBytes(testing_support::barDescription({500}))).bytes()};
}
