#include "frontend/common/exec.h"

#include <algorithm>

#include "frontend/common/graphic_text.h"
#include "frontend/common/kit_calls.h"
#include "frontend/common/number_text.h"
#include "frontend/common/waits.h"

namespace frontend {
namespace {

// Of the program's name, and of its tail.
constexpr int MaxPartLength = 127;

dos::ExitStatus RunChild(std::string_view command) {
    if (command.empty()) {
        return dos::run(EnvValue("COMSPEC"), {});
    }
    const std::size_t blank = std::min(command.find(' '), command.size());
    return dos::run(Cut(command.substr(0, blank), MaxPartLength),
                    Cut(command.substr(blank), MaxPartLength));
}

bool InGraphicsMode() { return kit::gxQueryMode() == kit::GxMode::Graphics; }

int RowBelowCurrentPoint() {
    const int y = GetCurrentY();
    return y > kit::gxMaxY() ? 0 : y / GraphicCellHeight + 2;
}

void AnnounceCommand(const std::string& command) {
    constexpr int RowLength = 75;
    if (InGraphicsMode()) {
        const int row = RowBelowCurrentPoint();
        DrawTextAt(1, row, "Ready to execdos:");
        if (Length(command) >= RowLength) {
            DrawTextAt(1, row + 1, command.substr(0, RowLength));
            DrawTextAt(1, row + 2, command.substr(RowLength));
        } else {
            DrawTextAt(1, row + 1, command + Blanks(3));
        }
    } else {
        console::writeLine();
        console::writeLine("Ready to execdos: " + command);
    }
    WaitForKey();
}

void ReportFailedStart(const std::string& command, dos::Code code) {
    const std::string failure = command + " execdoserror = " + IntToText(static_cast<int>(code));
    Beep();
    if (InGraphicsMode()) {
        const int row = RowBelowCurrentPoint();
        DrawTextAt(1, row, "Failure to Execdos:");
        DrawTextAt(3, row + 1, failure);
    } else {
        console::writeLine("Failure to Execdos: " + failure);
    }
    WaitForKey();
}

} // namespace

std::optional<dos::ExitStatus> ExecDosForStatus(std::string_view command) {
    if (dos::environment("CHKEXEC") == "ON") {
        AnnounceCommand(std::string(command));
    }
    try {
        return RunChild(command);
    } catch (const dos::Error& error) {
        ReportFailedStart(std::string(command), error.code());
        return std::nullopt;
    }
}

bool ExecDos(std::string_view command) {
    const std::optional<dos::ExitStatus> status = ExecDosForStatus(command);
    return status && status->word() == 0;
}

bool RunCommand(const PathSettings& paths, std::string_view line) {
    return ExecDos(paths.CommandProcessorPath + " /c " + std::string(line));
}

std::string CopyLine(std::string_view source, std::string_view target) {
    return std::string("copy ").append(source).append(" ").append(target).append(">nul");
}

bool CopyFile(const PathSettings& paths, std::string_view source, std::string_view target) {
    return RunCommand(paths, CopyLine(source, target));
}

void RunPatchProgram(const PathSettings& paths) { ExecDos(paths.WorkDirBS + "patchrun.com"); }

std::string EnvValue(std::string_view name) {
    std::string capitals(name.substr(0, name.find('=')));
    std::ranges::transform(capitals, capitals.begin(), UpCase437);
    return dos::environment(capitals).value_or("");
}

} // namespace frontend
