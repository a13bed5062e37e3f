/*
 * Starts small shell scripts as DOS programs, by running them and by chaining to them, and checks
 * exit codes, command tails and messages. Start leaves the outcome in a field of the fixture,
 * which is set only once the call returns. A message holds the program until a key is pressed, so
 * a test reads the screen first and then calls Dismiss to let it go on.
 */
#include "frontend/common/chain.h"
#include "frontend/common/exec.h"
#include "frontend/common/kit_calls.h"
#include "frontend/graphics/display.h"
#include "frontend/graphics/exec_qmx.h"
#include "tests/frontend/fixture.h"

namespace frontend {
namespace {

using testing_support::installScript;

class Exec : public testing_support::FrontEndTest {
protected:
    // The scripts turn their argument into an exit code: one ends with the number it is given, the
    // other with the argument's length, which makes a cut tail measurable.
    Exec() {
        installScript("exit.exe", "exit $1");
        installScript("measure.exe", "exit ${#1}");
    }

    // The command is copied into the program, which may still be waiting at a message after the
    // caller's string is gone.
    void Start(bool (*exec)(std::string_view), const std::string& command) {
        pc.start([=, this] { succeeded = exec(command); });
    }

    // An extended key delivers two codes. If the message took just one, the other would stay in
    // the buffer and answer the next question.
    void Dismiss() {
        EXPECT_FALSE(pc.ended());
        pc.press(Key::Down); // both of its codes are taken
        pc.finish();
        EXPECT_FALSE(dos::keyWaiting());
    }

    bool succeeded = false;
};

TEST_F(Exec, TellsTheCallerAloneAboutAnExitCode) {
    Start(ExecDos, "exit.exe 0");
    pc.finish();
    EXPECT_TRUE(succeeded);
    Start(ExecDos, "exit.exe  3");
    pc.finish();
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(pc.shows("Failure"));
}

TEST_F(Exec, CutsTheTailWithItsBlankTo127) {
    // The blank before the argument counts towards the 127, which leaves 126 of the 200 letters.
    EXPECT_EQ(ExecDosForStatus("measure.exe " + std::string(200, 'x')).value().code, 126);
}

TEST_F(Exec, FindsTheCommandProcessors) {
    installScript("e:\\wk\\command.com", "echo \"work: $*\"");
    installScript("shell.com", "echo \"shell of $# arguments\"");
    // COMSPEC names a different processor from the one in the work directory, so the two outputs
    // show which of them each call picked.
    dos::setEnvironment("COMSPEC", "c:\\talo\\shell.com");
    run([&] { succeeded = RunCommand(station.Paths, "del x") && ExecDos(""); });
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(pc.shows("work: /c del x"));
    EXPECT_TRUE(pc.shows("shell of 0 arguments"));
    EXPECT_EQ(EnvValue("comspec="), "c:\\talo\\shell.com");
}

TEST_F(Exec, AFailedStartIsReportedOnceAndNoStaleCodeIs) {
    // This leaves 5 as the last exit code. When the next program cannot start, ExecQmx must not
    // mistake that 5 for its result and add a second message.
    ExecDos("exit.exe 5");
    dos::enterDirectory("d:\\"); // the PATH would find it
    Start(ExecQmx, "exit.exe 0");
    EXPECT_TRUE(pc.shows("Failure to Execdos: exit.exe 0 execdoserror = 2"));
    EXPECT_EQ(pc.tonesPlayed(), 1);
    Dismiss();
    EXPECT_FALSE(pc.shows("execqmx"));
    EXPECT_FALSE(succeeded);
}

TEST_F(Exec, AToolMayEndWithZeroOrNine) {
    for (const char* command : {"exit.exe 0", "exit.exe 9"}) {
        Start(ExecQmx, command);
        EXPECT_TRUE(pc.ended()) << command;
    }
    // 90 begins with the accepted digit 9, so the code has to be compared as a whole.
    Start(ExecQmx, "exit.exe 90");
    EXPECT_TRUE(pc.shows("Failure to execqmx, dos_exit_code=90 "));
    Dismiss();

    // DOS reports an end by Ctrl-C as 1 in the high byte of the status, which with exit code 0
    // makes 256.
    installScript("break.exe", "kill -INT $$");
    Start(ExecQmx, "break.exe");
    EXPECT_TRUE(pc.shows("Failure to execqmx, dos_exit_code=256 "));
}

TEST_F(Exec, ChkexecShowsTheCommandBeforeItRuns) {
    dos::setEnvironment("CHKEXEC", "ON");
    installScript("hello.exe", "echo greetings");
    Start(ExecDos, "hello.exe");
    EXPECT_TRUE(pc.row(2).starts_with("Ready to execdos: hello.exe "));
    EXPECT_FALSE(pc.shows("greetings"));
    Dismiss();
    EXPECT_TRUE(pc.shows("greetings"));
}

TEST_F(Exec, MessagesGoBelowTheCurrentPointOfAGraphicsScreen) {
    const auto startBelow = [&](const std::string& command) {
        pc.start([command] {
            SetDisplayMode(ScreenMode::Vga640x480x16);
            // Text rows are 10 pixels high, so from 105 the message moves on to the next full row,
            // at 110.
            GraphicMoveTo(0, 105);
            ExecDos(command);
        });
    };
    startBelow("none.exe");
    EXPECT_EQ(pc.text(), "Failure to Execdos:\n  none.exe execdoserror = 2\n");
    EXPECT_EQ(pc.screen().captions().front().y, 110);
    Dismiss();

    dos::setEnvironment("CHKEXEC", "ON");
    // The command breaks after 75 characters, which puts bc on a line of its own.
    startBelow(std::string(75, 'a') + "bc");
    EXPECT_EQ(pc.text(), "Ready to execdos:\n" + std::string(75, 'a') + "\nbc\n");
}

TEST_F(Exec, AChainNeverReturnsAndCutsItsTailTo82) {
    // A successful chain ends the process, so it runs in a child process; the exit code is the
    // length of the argument that arrived.
    EXPECT_EXIT(ChainToWithArgs("measure.exe", std::string(100, 'x')), testing::ExitedWithCode(82),
                "");
}

TEST_F(Exec, AChainRefusesWhatIsNoProgram) {
    // The script exists, but its name of 64 characters is too long to chain to.
    const std::string longName = std::string(60, 'n') + ".exe";
    installScript(longName, "exit 1");
    // One byte cannot hold even the two-letter mark that opens an EXE file.
    dos::writeFile("tiny.exe", "M");
    EXPECT_EQ(ChainLoad(longName, ""), dos::Code::FileNotFound);
    EXPECT_EQ(ChainLoad("tiny.exe", ""), dos::Code::ReadFault);
}

TEST_F(Exec, AFailedChainIsReported) {
    pc.start([] { ChainTo("nowhere\\x.exe"); });
    EXPECT_TRUE(pc.shows("Failure to chain: nowhere\\x.exe  doserror = 3 "));
    Dismiss();

    pc.start([] {
        SetDisplayMode(ScreenMode::Vga640x480x16);
        ChainToWithArgs("x.exe", "R");
    });
    // The failure is reported in text mode, so the graphics mode set before the chain has to be
    // gone by now.
    EXPECT_TRUE(pc.screen().mode().isText());
    EXPECT_TRUE(pc.shows("Failure to chain: x.exe R  doserror = 2 "));
    Dismiss();
}

} // namespace
} // namespace frontend
