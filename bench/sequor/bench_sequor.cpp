// How long the largest run sheet takes to become a batch, and what a batch adds to its tools' time.

#include <cmath>
#include <utility>

#include "bench/measure.h"
#include "platform/base/text.h"
#include "platform/dos/program.h"
#include "tests/apps/sequor/fixtures.h"
#include "tests/support/pc.h"

namespace {

using namespace sequor;
using namespace sequor::fixtures;
using testing_support::Pc;

// A path of its own for every slot, each with as many keys as there can be and an ease.
std::string WindingPath(int number) {
    PathFile path{.Retiming = {RetimingMode::Ease, {0, 3, -2}}};
    for (int key = 0; key < MaxKeyPoints; ++key) {
        const auto wave = [&](Axis axis) {
            return 9000 * std::sin(key * (axis + 2) * 0.1 + number);
        };
        path.Keys.push_back({MakeVector(wave), MakeVector([&](Axis a) { return wave(a) / 50; })});
    }
    std::string stem = "P" + std::to_string(number);
    SavePath(stem, path);
    return stem;
}

RunSheet LargestSheet(int frames) {
    RunSheet sheet{.SequenceName = "BIG"};
    for (int number = 1; number <= MaxEntries; ++number) {
        sheet.Models.push_back(
            {"M" + std::to_string(number), WindingPath(number), "MODEL", 1, frames});
        sheet.Effects[number - 1] = {
            .ZPathRescale = 2, .LinkToModel = number - 1, .Offset = {1, 2, 3}};
    }
    sheet.Cameras = {{WindingPath(37), WindingPath(38), "", 1, frames}};
    for (const char* key : {"many1.lit", "many2.lit", "many3.lit"}) {
        SaveLightKey(key, LightList(MaxLights, {.Position = {10, 20, 30}}));
    }
    sheet.Lights = {{"MANY", "", "", 1, frames}};
    return sheet;
}

// From starting sequor until it has filed the batch and left.
double SecondsToGenerate(Pc& pc, const RunSheet& sheet) {
    HandOverToSequor(sheet);
    return bench::bestSeconds([&] {
        pc.start("sequor");
        pc.press("\r\r\x1B");
        pc.finish();
    });
}

void MeasureGenerating() {
    Pc pc;
    const double quarter = SecondsToGenerate(pc, LargestSheet(MaxPathFrames / 4));
    const double whole = SecondsToGenerate(pc, LargestSheet(MaxPathFrames));
    bench::reportAtMost("sequor: 36 models over 600 frames to a batch", whole, 1, "s");
    bench::reportAtMost("sequor: time for a frame, of 600 against of 150", whole / quarter / 4, 1.2,
                        "x");
}

// The tools of the batch, started one after the other without a command processor. The lines
// between them are carried out by batches of their own, which are not timed.
double ToolSeconds(Pc& pc, const std::vector<std::string>& lines) {
    double seconds = 0;
    std::string between = "@echo off\r\n";
    for (const std::string& line : lines) {
        const std::string word = line.substr(0, line.find(' '));
        if (const std::optional<std::string> tool = dos::findProgram(word)) {
            dos::writeFile("between.bat", std::exchange(between, "@echo off\r\n"));
            pc.command("between.bat");
            seconds += bench::bestSeconds([&] { dos::run(*tool, line.substr(word.size())); }, 1);
        } else if (word == "copy" || word == "echo") {
            between += line + "\r\n";
        }
    }
    return seconds;
}

void MeasureRunning() {
    Pc pc;
    pc.start("cantor");
    pc.press("demo\r\rt6\r\r\x1B");
    pc.finish();
    dos::enterDirectory("e:\\wk");

    const std::string batch = ArchiveDir + "demo.bat";
    const std::vector<std::string> lines = base::splitLines(dos::readTextFile(batch));
    double tools = HUGE_VAL;
    double whole = HUGE_VAL;
    for (int run = 0; run < 3; ++run) {
        tools = std::min(tools, ToolSeconds(pc, lines));
        whole = std::min(whole, bench::bestSeconds([&] { pc.command(batch); }, 1));
    }
    bench::reportAtMost("sequor: six sample frames against its tools alone", whole / tools, 1.2,
                        "x");
}

} // namespace

int main() {
    MeasureGenerating();
    MeasureRunning();
}
