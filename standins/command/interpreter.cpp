/*
 * Takes a line through fixed stages: variables, conditions, redirection, and then an internal
 * command, a program or a batch. Batch lines pass through the same stages, with the output handed
 * down, so redirecting a batch redirects its commands. The batch, the echo setting and the error
 * level are shared state: programs set the level, conditions read it, and goto and exit steer the
 * running batch through its index.
 */
#include "standins/command/interpreter.h"

#include <map>

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/program.h"
#include "standins/command/commands.h"

namespace command {
namespace {

constexpr int Failed = 1;

std::string prompt() { return LineEnd + dos::currentDirectory() + '>'; }

void show(dos::File& output, std::string_view text) {
    output.write(text);
    // The flush puts this text ahead of what a program started next writes to the same output.
    output.flush();
}

// Does the work, and turns its failure into a message.
bool attempt(dos::File& output, const auto& work) {
    try {
        return work();
    } catch (const std::runtime_error& failure) {
        // Throws in turn when the output cannot take the message. If that output is a redirection,
        // the attempt in execute reports the error on the outer one.
        show(output, failure.what() + LineEnd);
        return false;
    }
}

std::string setVariable(std::string_view tail) {
    if (base::trim(tail).empty()) {
        std::string listing;
        for (const std::string& entry : dos::environmentEntries()) {
            listing += entry + LineEnd;
        }
        return listing;
    }
    const std::size_t equals = tail.find('=');
    // Without an equals sign substr takes the whole tail, so the name can be cut before that case
    // is refused.
    const std::string_view name = base::trim(tail.substr(0, equals));
    if (equals == std::string_view::npos || name.empty()) {
        throw Failure("Syntax error");
    }
    // The value keeps its blanks: "set a= b" sets A to " b". The name is put in upper case because
    // valueOf looks it up that way.
    if (!dos::setEnvironment(base::toUpper(name), tail.substr(equals + 1))) {
        throw Failure("Out of environment space");
    }
    return {};
}

} // namespace

int Interpreter::runLine(std::string_view line) {
    return execute(expandVariables(line, Unset::Kept), standardOutput_) ? errorLevel_ : Failed;
}

void Interpreter::converse() {
    dos::File keyboard = dos::File::standardInput();
    while (!exited_) {
        try {
            show(standardOutput_, prompt());
            const auto line = keyboard.readLine();
            // The end of the input is run as the command exit, which sets exited_ and so ends the
            // loop.
            runLine(line.value_or("exit"));
        } catch (const dos::Break&) {
            show(standardOutput_, "^C" + LineEnd);
        }
    }
}

bool Interpreter::execute(std::string_view line, dos::File& output) {
    return attempt(output, [&] {
        // Conditions come first, so a redirection belongs to the command behind them. When the
        // condition does not hold, the line is empty and no file is created.
        const Statement statement = parseStatement(resolveConditions(line));
        return statement.redirection ? executeRedirected(statement)
                                     : dispatch(statement.text, output);
    });
}

bool Interpreter::executeRedirected(const Statement& statement) {
    const auto& [path, appends] = *statement.redirection;
    dos::File file = appends ? dos::File::append(path) : dos::File::create(path);
    // dispatch reports to the output it is given, so the message of a failed command lands in the
    // file.
    const bool succeeded = dispatch(statement.text, file);
    file.close();
    return succeeded;
}

bool Interpreter::dispatch(std::string_view text, dos::File& output) {
    return attempt(output, [&] {
        if (const auto reply = runInternal(text)) {
            show(output, *reply);
        } else {
            runExternal(text, output);
        }
        return true;
    });
}

std::optional<std::string> Interpreter::runInternal(std::string_view text) {
    // These need nothing from the interpreter. The commands that use its state are matched one by
    // one below.
    static const std::map<std::string_view, std::string (*)(std::string_view)> stateless = {
        {"cd", changeDirectory}, {"copy", copyFiles},   {"del", eraseFiles},
        {"dir", listDirectory},  {"erase", eraseFiles}, {"ren", renameFile},
        {"rename", renameFile},  {"set", setVariable},  {"vol", showVolume},
    };
    const auto [keyword, tail] = cutKeyword(text);
    const std::string name = base::toLower(keyword);
    if (const auto found = stateless.find(name); found != stateless.end()) {
        return found->second(tail);
    }
    if (name == "echo") {
        return echo(tail);
    }
    if (name == "goto") {
        return jump(tail);
    }
    if (name == "exit") {
        return exit();
    }
    if (const std::string_view drive = base::trim(text); drive.size() == 2 && drive[1] == ':') {
        dos::setCurrentDrive(drive.front());
        return "";
    }
    // An empty reply means done with nothing to show, as for the line left by a condition that
    // does not hold. nullopt makes dispatch look for a program.
    return base::trim(text).empty() ? std::optional("") : std::nullopt;
}

void Interpreter::runExternal(std::string_view text, dos::File& output) {
    const auto [name, tail] = cutFirstWord(text);
    const auto program = dos::findProgram(name);
    if (program && base::toLower(*program).ends_with(".bat")) {
        runBatch(*program, output);
        return;
    }

    errorLevel_ = Failed; // stays if the program cannot be started
    if (!program) {
        throw Failure("Bad command or file name - " + std::string(name));
    }
    const dos::ExitStatus status = dos::run(*program, tail, &output);
    if (status.ending == dos::Ending::Break) {
        // The program's break is thrown on instead of becoming an error level, which stays at
        // Failed.
        throw dos::Break();
    }
    errorLevel_ = status.code;
}

void Interpreter::runBatch(std::string_view path, dos::File& output) {
    // The outer runBatch is still in its loop at this point. Once batch_ is replaced, that loop
    // fetches its next command from the new batch, so this call must not start a loop of its own.
    const bool takesOver = batch_.has_value(); // a batch that starts another never gets back
    batch_ = Batch(dos::readTextFile(path));
    if (takesOver) {
        return;
    }
    // A batch that takes over skips this and inherits the echo setting.
    echoOn_ = true;
    try {
        while (const auto command = batch_->nextCommand()) {
            dos::checkInterruption();
            // Expanded just before it runs, so a line sees the variables that earlier lines have
            // set.
            runBatchLine(expandVariables(*command, Unset::Dropped), output);
        }
    } catch (...) {
        // Left in place, the batch would make the next one started from the prompt seem to take
        // over, and its commands would not run.
        batch_.reset();
        throw;
    }
    batch_.reset();
}

void Interpreter::runBatchLine(std::string_view line, dos::File& output) {
    if (base::trim(line).starts_with('@')) {
        line.remove_prefix(line.find('@') + 1);
    } else if (echoOn_) {
        show(output, prompt() + std::string(line) + LineEnd);
    }
    // The result is ignored: a failed line does not stop the batch.
    execute(line, output);
}

std::string_view Interpreter::resolveConditions(std::string_view line) const {
    while (base::equalIgnoringCase(cutFirstWord(line).word, "if")) {
        const Phrase test = cutFirstWord(cutFirstWord(line).tail);
        const auto [number, command] = cutFirstWord(test.tail);
        const auto level = base::parseNumber<int>(number);
        if (!base::equalIgnoringCase(test.word, "errorlevel") || !level) {
            throw Failure("Syntax error");
        }
        // The test is "at least": with level 1, "if errorlevel 1 goto bad" leaves "goto bad", and
        // "if errorlevel 2 goto bad" leaves an empty line, which ends the loop. A further "if"
        // behind a condition that holds is tested in the next round.
        line = errorLevel_ >= *level ? command : "";
    }
    return line;
}

std::string Interpreter::echo(std::string_view tail) {
    const std::string word = base::toLower(base::trim(tail));
    if (word.empty()) {
        return (echoOn_ ? "ECHO is on" : "ECHO is off") + LineEnd;
    }
    if (word == "on" || word == "off") {
        echoOn_ = word == "on";
        return {};
    }
    // Only the one character that ended the keyword is dropped: "echo.x" shows x, and "echo." an
    // empty line. The tail cannot be empty here, since `word` is not.
    return std::string(tail.substr(1)) + LineEnd;
}

std::string Interpreter::jump(std::string_view label) {
    // Outside a batch goto does nothing and succeeds.
    if (batch_ && !batch_->jumpTo(label)) {
        batch_->end();
        errorLevel_ = Failed; // the batch is cut short, and whoever started it has to know
        throw Failure("Label not found - " + std::string(base::trim(label)));
    }
    return {};
}

std::string Interpreter::exit() {
    exited_ = true;
    if (batch_) {
        // Without this the rest of the batch would still run before converse looks at exited_.
        batch_->end();
    }
    return {};
}

} // namespace command
