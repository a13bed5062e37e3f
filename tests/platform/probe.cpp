// A program that does what its first argument says, for the tests of running and chaining.
#include <csignal>

#include "platform/base/text.h"
#include "platform/console/console.h"
#include "platform/devices/printer.h"
#include "platform/devices/serial.h"
#include "platform/dos/directory.h"
#include "platform/dos/program.h"

namespace {

// Leaves a file behind when the stack is unwound, which tells an orderly end from a program that
// was simply killed.
struct Farewell {
    ~Farewell() { dos::writeFile("unwound", "yes"); }
};

int probe(const dos::Arguments& arguments) {
    const std::string& action = arguments.at(0);
    // The tail begins with a blank, so this drops that blank and the action but keeps the blank
    // after it: " run exit 90" leaves " exit 90", which is again a proper tail for the next
    // program.
    const std::string rest = dos::commandTail().substr(action.size() + 1);
    if (action == "say") {
        dos::print("[" + rest + "]\n");
    } else if (action == "exit") {
        return std::stoi(rest);
    } else if (action == "crash") {
        // This signal can't be caught, so nothing is unwound.
        std::raise(SIGKILL);
    } else if (action == "cd") {
        dos::enterDirectory(arguments.at(1));
    } else if (action == "run") {
        dos::print("word " + std::to_string(dos::run("probe.exe", rest).word()) + "\n");
    } else if (action == "chain") {
        dos::chain("probe.exe", rest);
    } else if (action == "line") {
        dos::print("[" + dos::File::standardInput().readLine().value_or("end") + "]");
    } else if (action == "print") {
        printer::open().write(arguments.at(1));
    } else if (action == "send") {
        serial::Port(std::stoi(arguments.at(1))).send(base::asBytes(arguments.at(2)));
    } else if (action == "hold") {
        console::initialise();
        // The blank belongs to the comparison, as rest still has it.
        console::setBreakCheck(rest != " unbreakable");
        // Declared before the wait for a key, so that a break during it passes through the
        // destructor.
        const Farewell farewell;
        return console::readKey();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) { return dos::programMain(argc, argv, probe); }
