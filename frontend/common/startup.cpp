/*
 * Runs a program's body and turns whatever ends it into an exit code. FrontEndMain checks for the
 * machine and hands over to RunFrontEnd, which builds the Workstation from two environment
 * variables and gives it to the body. Errors thrown on the way end in one report on the console,
 * whose number becomes the exit code. The remaining functions show or change something only
 * according to CHKMEM.
 */
#include "frontend/common/startup.h"

#include <new>
#include <stdexcept>

#include "frontend/common/graphic_text.h"
#include "frontend/common/number_text.h"
#include "frontend/common/runtime_error.h"
#include "platform/base/text.h"
#include "platform/console/console.h"
#include "platform/dos/memory.h"

namespace frontend {
namespace {

std::string SettingInCapitals(std::string_view name) {
    return base::toUpper(dos::environment(name).value_or(""));
}

int Report(const RuntimeError& error) {
    console::writeLine(error.Report());
    if (const std::string_view detail = error.what(); !detail.empty()) {
        console::writeLine(detail);
    }
    return error.Number();
}

} // namespace

int FrontEndMain(int argc, char** argv, const ProgramBody& body) {
    return dos::programMain(argc, argv, [&](const dos::Arguments& arguments) {
        // Tested ahead of RunFrontEnd, so without a machine neither InitStartup nor the body runs.
        if (!dos::hasMachine()) {
            dos::printError("This program is part of the TALO suite: start it through talo.\n");
            return 1;
        }
        return RunFrontEnd(body, arguments);
    });
}

int RunFrontEnd(const ProgramBody& body, const dos::Arguments& arguments) {
    try {
        // Inside the try, because CheckDisplayConfig may halt here. The exit code is then 0
        // although the body never ran.
        Workstation station = InitStartup();
        body(station, arguments);
        return 0;
    } catch (const Halted&) {
        return 0;
    } catch (const RuntimeError& error) {
        return Report(error);
    } catch (const dos::Error& error) {
        // Wrapping it maps the DOS code to a run-time error number, so DiskFull is reported as
        // 101, and keeps the message as the detail.
        return Report(RuntimeError(error));
    } catch (const base::OutOfBytes& error) {
        return Report(RuntimeError(ErrorNumber::DiskRead, error.what()));
    } catch (const std::out_of_range&) {
        return Report(RuntimeError(ErrorNumber::RangeCheck));
    } catch (const std::bad_alloc&) {
        return Report(RuntimeError(ErrorNumber::HeapOverflow));
    }
}

Workstation InitStartup() {
    // Comes first, since CheckDisplayConfig writes its complaint to the console.
    console::initialise();
    return {.Display = CheckDisplayConfig(), .Input = ReadInputDeviceSetting()};
}

InputConfig ReadInputDeviceSetting() {
    const std::string setting = SettingInCapitals("OKU");
    InputConfig input;
    // MOUSE wins when both words are present. With neither, the default of InputConfig stays,
    // which is the mouse too.
    if (base::contains(setting, "T510C") && !base::contains(setting, "MOUSE")) {
        input.InputDevice = PointerDevice::TabletT510C;
    }
    // There is no early exit, so the highest port named wins: TCOM1 and TCOM3 together give 3.
    // With none named it stays 1.
    for (const int port : {1, 2, 3, 4}) {
        if (base::contains(setting, "TCOM" + IntToText(port))) {
            input.ComPort = port;
        }
    }
    return input;
}

DisplayConfig CheckDisplayConfig() {
    const std::string setting = SettingInCapitals("DISPLAYCFG");
    if (setting == "SVGA") {
        return {ScreenMode::Vesa640x480x256, 640, 480};
    }
    if (setting == "VGA") {
        return {ScreenMode::Vga320x200x256, 320, 200};
    }
    console::clear();
    console::writeLine("The environmental variable DISPLAYCFG is not set correctly");
    console::writeLine("The only allowed value for DISPLAYCFG is currently SVGA.");
    console::writeLine("System halted, check your installation procedure.");
    Halt();
}

bool IsChkmemOn() { return dos::environment("CHKMEM") == "ON"; }

void ShowMaxAvail(std::chrono::milliseconds delay, bool graphic) {
    if (!IsChkmemOn()) {
        return;
    }
    const std::string text = "maxavail=" + std::to_string(dos::freeMemory());
    if (graphic) {
        DrawTextAt(1, 1, text);
    } else {
        console::moveTo(1, 1);
        console::writeLine(text);
        console::delay(delay);
    }
}

void DisableBreakUnlessChkmem() {
    if (!IsChkmemOn()) {
        console::setBreakCheck(false);
    }
}

} // namespace frontend
