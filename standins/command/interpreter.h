// The command processor proper: carries out lines, and the batch files that they start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos/file.h"
#include "standins/command/batch.h"
#include "standins/command/syntax.h"

namespace command {

class Interpreter {
public:
    // These two throw dos::Error only when standard output itself fails.

    // For /c. Gives 1 when an internal command has failed, else the error level.
    int runLine(std::string_view line);

    // Prompts for lines until the command exit or the end of the input.
    void converse();

private:
    // Each of these tells whether the command has succeeded; if not, `output` has been told why.
    bool execute(std::string_view line, dos::File& output);
    bool executeRedirected(const Statement& statement);
    bool dispatch(std::string_view text, dos::File& output);

    // Nothing when the text is no internal command, else what that command has to show.
    std::optional<std::string> runInternal(std::string_view text);
    void runExternal(std::string_view text, dos::File& output);
    void runBatch(std::string_view path, dos::File& output);
    void runBatchLine(std::string_view line, dos::File& output);

    // The command behind any "if errorlevel", or an empty one when the condition does not hold.
    std::string_view resolveConditions(std::string_view line) const;

    std::string echo(std::string_view tail);
    std::string jump(std::string_view label);
    std::string exit();

    dos::File standardOutput_ = dos::File::standardOutput();
    std::optional<Batch> batch_;
    bool echoOn_ = true;
    bool exited_ = false;

    // Internal commands leave it alone: a batch tests the renderer's code after a copy and a del.
    int errorLevel_ = 0;
};

} // namespace command
