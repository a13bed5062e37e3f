/*
 * Makes the shared block that holds the machine, and finds it again in the programs started from
 * there. The owner puts a Machine in a memory file, maps it and names the descriptor in an
 * environment variable. A child inherits both and maps the same pages when it first asks for the
 * machine. So printing, interrupting and switching off act on state common to these processes, and
 * signals go to whichever process `foreground` names at that moment.
 */
#include "platform/machine/machine.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/base/keys.h"
#include "platform/base/text.h"

namespace machine {
namespace {

constexpr const char* DescriptorVariable = "TALO_MACHINE";

void* map(int descriptor) {
    void* block = mmap(nullptr, sizeof(Machine), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    return block == MAP_FAILED ? nullptr : block; // NOLINT(performance-no-int-to-ptr): POSIX's own
}

Machine* inherited() {
    const char* text = std::getenv(DescriptorVariable);
    const auto descriptor = base::parseNumber<int>(text != nullptr ? text : "");
    struct stat status {};
    // A file of any other size is refused, so a number that has come to stand for something else
    // gives null rather than a wrong mapping.
    if (!descriptor || fstat(*descriptor, &status) != 0 || status.st_size != sizeof(Machine)) {
        return nullptr;
    }
    return static_cast<Machine*>(map(*descriptor));
}

Machine*& attached() {
    // The environment is looked at once, on the first call. The result is a reference so that
    // Owner can put its own machine there and take it away again.
    static Machine* machine = inherited();
    return machine;
}

void signalForeground(const Machine& machine, int signal) {
    // Read once, because another process may change it between test and use. Zero must not reach
    // kill(), where it means the caller's whole process group.
    if (const int process = machine.foreground; process > 0) {
        kill(process, signal);
    }
}

} // namespace

void Machine::print(std::string_view text) {
    teletype.write(screen, speaker, text);
    while (transcript >= 0 && !text.empty()) {
        // A pipe may take only part of the text, so the loop goes on with the rest. An interrupted
        // write counts as 0 bytes and is tried again; any other error gives up the transcript,
        // with the screen already written.
        const ssize_t written = write(transcript, text.data(), text.size());
        if (written < 0 && errno != EINTR) {
            return;
        }
        text.remove_prefix(std::max<ssize_t>(written, 0));
    }
}

void Machine::interrupt() {
    signalForeground(*this, SIGINT);
    input.wake();
}

// The programs round the innermost one learn of it when their child has ended.
void Machine::switchOff() {
    // Only the first call finds false here, so repeated calls send one signal and one key.
    if (!switchedOff.exchange(true)) {
        signalForeground(*this, SIGTERM);
        input.type(Key::Esc); // for loops that only ask whether a key is waiting
    }
}

Machine* find() { return attached(); }

Machine& current() {
    if (find() == nullptr) {
        throw std::logic_error("this program has to be started by talo");
    }
    return *find();
}

// Without the close-on-exec flag the descriptor stays open in the programs that are started. If no
// file could be made, ftruncate fails on the descriptor -1 and the error is thrown below.
Owner::Owner(const std::filesystem::path& home) : descriptor_(memfd_create("talo", 0)) {
    void* block = ftruncate(descriptor_, sizeof(Machine)) == 0 ? map(descriptor_) : nullptr;
    if (block == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make the machine");
    }
    attached() = new (block) Machine;
    attached()->drives.home.assign(std::filesystem::absolute(home).native());
    setenv(DescriptorVariable, std::to_string(descriptor_).c_str(), 1);
}

Owner::~Owner() {
    unsetenv(DescriptorVariable);
    // Unmaps the block in this process only. A program that still runs keeps its own mapping, and
    // the pages last until the last user lets go.
    munmap(std::exchange(attached(), nullptr), sizeof(Machine));
    close(descriptor_);
}

} // namespace machine
