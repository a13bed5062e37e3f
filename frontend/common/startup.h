// The frame of a front end's main, and what the environment says at start-up.
#pragma once

#include <chrono>
#include <functional>

#include "frontend/common/workstation.h"
#include "platform/dos/program.h"

namespace frontend {

using ProgramBody = std::function<void(Workstation&, const dos::Arguments&)>;

// int main(int argc, char** argv) { return frontend::FrontEndMain(argc, argv, Body); }
int FrontEndMain(int argc, char** argv, const ProgramBody& body);

// The part of it that a test can run: InitStartup, the body, and the report of whatever ended it.
// Gives the exit code: 0 after a return or a Halt, else the run-time error's number.
int RunFrontEnd(const ProgramBody& body, const dos::Arguments& arguments = {});

Workstation InitStartup();
InputConfig ReadInputDeviceSetting();

// Halts with a message unless DISPLAYCFG is SVGA or VGA.
DisplayConfig CheckDisplayConfig();

// CHKMEM is exactly "ON".
bool IsChkmemOn();

// Under CHKMEM, shows the free memory at the top left. Only the text form waits.
void ShowMaxAvail(std::chrono::milliseconds delay = {}, bool graphic = false);

void DisableBreakUnlessChkmem();

} // namespace frontend
