/*
 * Runs the body of a program and turns command-line text into checked values. standinMain catches
 * std::runtime_error around the body, so the number parsers below can simply throw and their
 * message still reaches the user. byteNumber and pictureSize go through wholeNumber, and that goes
 * through realNumber, so text is parsed and tested for being finite in one place.
 */
#include "standins/pipeline/programs/standin.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/keys.h"
#include "platform/base/text.h"
#include "platform/machine/machine.h"

namespace standins {
namespace {

// A sequence batch sets this to the current frame, and the command processor has it in capitals.
bool sequenceIsRunning() { return dos::environment("OKU1").has_value(); }

// Other keys mean nothing to a sequence, and must not stand in the way of an Enter behind them.
bool enterIsWaiting(machine::Input& input) {
    // An empty queue counts as Enter here, or the loop would spin on it once the other keys were
    // gone. The comparison after the loop then tells the two apart.
    while (input.peekKey().value_or(Key::Enter) != Key::Enter) {
        input.pollKey();
    }
    return input.peekKey() == Key::Enter;
}

} // namespace

int standinMain(int argc, char** argv, std::string_view name, std::string_view synopsis,
                const tools::ToolBody& body) {
    const std::string usage = tools::formatted("Usage:   %s %s\n", name, synopsis);
    const tools::Tool tool{.name = name, .version = "stand-in", .usage = usage};
    return tools::toolMain(argc, argv, tool, [&](const dos::Arguments& arguments) {
        try {
            return body(arguments);
        } catch (const std::runtime_error& failure) {
            tools::Error("%s: %s\n", name, failure.what());
            return tools::ExitCode::Fatal;
        }
    });
}

std::vector<std::string> operands(const dos::Arguments& arguments, std::size_t count,
                                  std::string_view ignored) {
    tools::CommandLine line(arguments, count, count);
    while (const auto option = line.nextOption()) {
        if (!base::contains(ignored, *option)) {
            line.unknownOption();
        }
    }
    return line.positionals();
}

float realNumber(std::string_view text) {
    const auto number = base::parseNumber<float>(text);
    if (!number || !std::isfinite(*number)) {
        throw std::runtime_error(tools::formatted("'%s' is not a number", text));
    }
    return *number;
}

int wholeNumber(std::string_view text, int least, int most) {
    const double number = realNumber(text);
    // 640.00 equals its floor and passes, while 640.5 is compared with 640 and refused. The range
    // is tested before the cast, which is undefined for a value that does not fit an int.
    if (number < least || number > most || number != std::floor(number)) {
        throw std::runtime_error(
            tools::formatted("'%s' is not a whole number from %d to %d", text, least, most));
    }
    return static_cast<int>(number);
}

std::uint8_t byteNumber(std::string_view text) { return wholeNumber(text, 0, 255); }

Size pictureSize(std::string_view width, std::string_view height) {
    return {wholeNumber(width, 1, MaxPictureSide), wholeNumber(height, 1, MaxPictureSide)};
}

Size sizeOption(tools::CommandLine& line) {
    // Read in a statement of its own, because C++ does not fix the order in which two arguments of
    // one call are evaluated, and width and height could change places.
    const std::string& width = line.value();
    return pictureSize(width, line.value());
}

int exitCodeAfterFrame() {
    machine::Machine* const pc = machine::find();
    // enterIsWaiting comes last because it removes other keys from the queue, which must not
    // happen outside a sequence.
    const bool stopped = pc != nullptr && sequenceIsRunning() && enterIsWaiting(pc->input);
    return stopped ? tools::ExitCode::Interrupted : tools::ExitCode::Success;
}

} // namespace standins
