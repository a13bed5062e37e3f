/*
 * Starts a command in a child process and polls for its effects, with a limit of about a minute on
 * each wait. The constructor forks a shell that replaces itself with the command, and finish()
 * reaps the child and remembers its result. The destructor relies on the same finish() after each
 * signal it sends.
 */
#include "tests/host/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/text.h"
#include "tests/support/host.h"

namespace testing_support {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string textSoFar(const std::filesystem::path& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

bool isAlive(int process) {
    const std::string status = textSoFar("/proc/" + std::to_string(process) + "/stat");
    // The state follows the name in parentheses, as in "17 (card) Z 1". A zombie has ended and
    // only waits to be reaped, so it counts as dead.
    return !status.empty() && !base::contains(status, ") Z ");
}

Process::Process(const std::filesystem::path& folder, const std::string& command) {
    // The last exec puts the command in the shell's place, so id() is the command's own process
    // and signals reach it directly. Input is empty unless the command redirects it.
    const std::string script = "cd '" + folder.string() + "' && PATH='" + binFolder().string() +
                               "':$PATH && ulimit -c 0 && exec </dev/null && exec " + command;
    id_ = fork();
    if (id_ == 0) {
        // This setting survives exec, so the command is told to end even if the test program dies
        // without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT}) {
            std::signal(signal, SIG_DFL); // tests in the background have them ignored
        }
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        // Reached only if exec fails. _exit keeps the child from running the exit handlers it
        // inherited from the test program.
        _exit(127);
    }
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command);
    }
}

Process::~Process() {
    // SIGTERM comes first so that the command can clean up, and SIGKILL follows only if finish()
    // has waited in vain.
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (!result_) {
            kill(id_, signal);
            finish();
        }
    }
}

std::optional<int> Process::finish() {
    int status = 0;
    // A child can be reaped only once, so a known result is returned without asking again. Exit
    // code 3 gives 3, and an end by SIGTERM gives -15.
    if (!result_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) {
        result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return result_;
}

} // namespace testing_support
