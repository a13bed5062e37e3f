/*
 * Starts DOS programs as host processes and shows their output on the machine's screen. A Launch
 * prepares path, arguments and environment; the Child constructor then forks, learns through one
 * pipe whether exec failed, and keeps the read end of another for the output. Only wait() reaps
 * the process and puts the outer foreground and console back, so each child needs that call. In
 * the started program, adoptInheritance() takes over what the parent handed on.
 */
#include "platform/dos/child.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/base/text.h"
#include "platform/dos/channel.h"
#include "platform/dos/directory.h"
#include "platform/dos/environment.h"
#include "platform/machine/machine.h"

namespace dos {
namespace {

struct Pipe {
    Descriptor readEnd;
    Descriptor writeEnd;
};

Pipe makePipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw hostError("pipe");
    }
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

// Both ends of a pipe share one inode, so the number taken from the read end also identifies the
// write end that the child gets.
std::uint64_t inodeOf(const Descriptor& descriptor) {
    struct stat status {};
    fstat(descriptor.number(), &status);
    return status.st_ino;
}

ssize_t readThroughSignals(const Descriptor& from, void* bytes, std::size_t size) {
    return TEMP_FAILURE_RETRY(read(from.number(), bytes, size));
}

// The extra element stays null and ends the list, as exec requires. The pointers lead into the
// strings themselves, so the texts must neither change nor move afterwards.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

void resetSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGPIPE}) {
        std::signal(number, SIG_DFL);
    }
    std::signal(SIGXFSZ, SIG_IGN); // a limit on file sizes is a full disk, and no crash
    sigset_t none{};
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Between fork and exec. The parent may have threads, so only plain system calls are allowed.
[[noreturn]] void becomeChild(const Launch& launch, Child::Rank rank, int output, int console,
                              int failures) {
    resetSignals();
    if (rank == Child::Rank::First) {
        // The new session makes this process the leader of a group that bears its own number, and
        // BootedProgram::stop() relies on that when it kills the group.
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
    dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    // The copies made by dup2() lack the close-on-exec flag, so the streams outlive exec although
    // the pipe ends do not.
    dup2(output, STDOUT_FILENO);
    dup2(console, STDERR_FILENO);

    // In this order, switching off either finds this process or is found by it.
    machine::Machine& pc = machine::current();
    pc.foreground = getpid();
    if (!pc.switchedOff) {
        // The write below is reached only when exec failed, and the parent reads the errno from
        // it. With the machine already off nothing is sent, and the child counts as a program that
        // ended with 0.
        launch.execute();
        [[maybe_unused]] const ssize_t sent = write(failures, &errno, sizeof errno);
    }
    // exit() would run the exit handlers copied from the parent and write out its stdio buffers a
    // second time.
    _exit(0);
}

// An exit code of 3 gives 3 with Normal, death by SIGINT gives 0 with Break, and death by SIGKILL
// gives 9 with CriticalError.
ExitStatus fromHostStatus(int status) {
    if (WIFEXITED(status)) {
        return {static_cast<std::uint8_t>(WEXITSTATUS(status)), Ending::Normal};
    }
    if (WTERMSIG(status) == SIGINT) {
        return {0, Ending::Break};
    }
    return {static_cast<std::uint8_t>(WTERMSIG(status)), Ending::CriticalError};
}

Inheritance& ownInheritance() {
    static Inheritance own;
    return own;
}

std::string takeHostVariable(std::string_view name) {
    std::string value = hostVariable(name).value_or("");
    unsetenv(std::string(name).c_str());
    return value;
}

} // namespace

const Inheritance& inheritance() { return ownInheritance(); }

void adoptInheritance() {
    ownInheritance().tail = takeHostVariable(TailVariable);
    ownInheritance().depth = base::parseNumber<int>(takeHostVariable(DepthVariable)).value_or(0);
    ownEnvironment() = Environment::decoded(takeHostVariable(EnvironmentVariable));
}

// The child gets the host environment as this program has it, which is talo's.
Launch::Launch(std::string_view program, std::string_view tail, int depth)
    : program_(program), path_(hostPath(program)), arguments_(base::split(tail)) {
    arguments_.insert(arguments_.begin(), program_);
    const std::array<std::pair<std::string_view, std::string>, 3> handedOver = {{
        {TailVariable, std::string(tail)},
        {EnvironmentVariable, ownEnvironment().encoded()},
        {DepthVariable, std::to_string(depth)},
    }};
    // Host entries under the three names are left out, so the child finds each name once, with the
    // new value.
    for (std::string& entry : hostEnvironment()) {
        const std::string_view name = std::string_view(entry).substr(0, entry.find('='));
        if (std::ranges::none_of(handedOver,
                                 [&](const auto& item) { return item.first == name; })) {
            variables_.push_back(std::move(entry));
        }
    }
    for (const auto& [name, value] : handedOver) {
        variables_.push_back(std::string(name) + '=' + value);
    }
    // The pointers are taken last, since a further push_back could move the strings away from
    // them.
    argumentPointers_ = pointersTo(arguments_);
    variablePointers_ = pointersTo(variables_);
}

void Launch::execute() const {
    execve(path_.c_str(), argumentPointers_.data(), variablePointers_.data());
}

Error Launch::failure() const { return hostError(program_, Code::BadFormat); }

Child::Child(const Launch& launch, File* output, Rank rank)
    : outerForeground_(machine::current().foreground), outerConsole_(machine::current().console) {
    Pipe console = makePipe();
    Pipe failures = makePipe();
    const int screen = console.writeEnd.number();
    const bool redirected = output != nullptr && !output->channel().isConsole();
    if (redirected) {
        // What the parent still holds in its buffer must reach the file before the child writes to
        // the same descriptor, or the output would be out of order.
        output->flush();
    }
    machine::current().console = inodeOf(console.readEnd);

    process_ = fork();
    if (process_ == 0) {
        becomeChild(launch, rank, redirected ? output->channel().descriptor() : screen, screen,
                    failures.writeEnd.number());
    }
    int error = process_ < 0 ? ENOMEM : 0;
    console_ = std::move(console.readEnd);
    // As long as this process holds a write end, reading never meets the end of the pipe: the read
    // below would hang, and so would wait().
    console.writeEnd.close();
    failures.writeEnd.close();

    // A successful exec closes the pipe unwritten.
    readThroughSignals(failures.readEnd, &error, sizeof error);
    if (error != 0) {
        // wait() also reaps a child that could not exec and restores the machine's state. It may
        // change errno, so the reported error is put there afterwards for failure() to read.
        wait();
        errno = error;
        throw launch.failure();
    }
}

ExitStatus Child::wait() {
    machine::Machine& pc = machine::current();
    std::array<char, 4096> text{};
    // The loop ends when the last holder of the write end has closed it, which may be later than
    // the child's own exit if a process it started kept the stream.
    for (ssize_t size = 0; (size = readThroughSignals(console_, text.data(), text.size())) > 0;) {
        pc.print({text.data(), static_cast<std::size_t>(size)});
    }
    int status = 0;
    if (process_ > 0) {
        TEMP_FAILURE_RETRY(waitpid(process_, &status, 0));
    }
    pc.foreground = outerForeground_;
    pc.console = outerConsole_;
    return fromHostStatus(status);
}

} // namespace dos
