// What ferrow's main menu costs while it is left alone, and how soon a key shows on it.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

#include "bench/measure.h"
#include "platform/base/keys.h"
#include "platform/base/text.h"
#include "platform/dos/descriptor.h"
#include "tests/host/desktop.h"

namespace {

using namespace std::chrono_literals;
using namespace testing_support;

const std::string Talo = "env SDL_AUDIODRIVER=none TERM=xterm-256color TALO_HOME=home talo";

// Of all threads of the process and its descendants.
double processorSeconds(const std::string& process) {
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + process + "/task")) {
        // The first number in schedstat is the time spent on a processor, in nanoseconds; stod
        // stops at the blank after it.
        seconds += std::stod(textSoFar(task.path() / "schedstat")) / 1e9;
        // The kernel lists children by the thread that started them, so they are gathered task by
        // task and followed recursively.
        for (const std::string& child : base::split(textSoFar(task.path() / "children"))) {
            seconds += processorSeconds(child);
        }
    }
    return seconds;
}

void reportIdleLoad(const std::string& monitor, const Process& talo) {
    constexpr auto Period = 5s;
    // The counters run from the start of the process, so the load is the difference of two
    // readings. The limit of 2 % allows 0.1 s of processor time in the 5 s.
    const double before = processorSeconds(std::to_string(talo.id()));
    std::this_thread::sleep_for(Period);
    const double used = processorSeconds(std::to_string(talo.id())) - before;
    bench::reportAtMost(monitor + ": a menu left alone, share of one core",
                        100 * used / Period.count(), 2, "%");
}

// `press` returns when the key's effect can be seen. M opens a menu, and Esc leaves it.
void reportKeyDelay(const std::string& monitor, const std::function<void(char)>& press) {
    for (const char measured : {'m', Key::Esc}) {
        std::vector<double> seconds;
        for (int round = 0; round < 21; ++round) {
            // Both keys are pressed in every round, since Esc needs the menu that M has opened,
            // but the time is kept just for the one being measured.
            for (const char key : {'m', Key::Esc}) {
                std::this_thread::sleep_for(50ms);
                // A single run: a second press of the same key would meet a different screen.
                const double time = bench::bestSeconds([&] { press(key); }, 1);
                if (key == measured) {
                    seconds.push_back(time);
                }
            }
        }
        std::ranges::sort(seconds);
        // Of 21 sorted times, index 10 is the middle one, with ten on either side.
        bench::reportAtMost(monitor + ": from " + (measured == Key::Esc ? "Esc" : "a letter") +
                                " to its effect, median",
                            1000 * seconds[seconds.size() / 2], 30, "ms");
    }
}

void measureWindow() {
    const TemporaryFolder folder;
    Desktop desktop;
    const Process talo(folder.path(), "env " + desktop.setting() + " " + Talo + " --window ferrow");
    desktop.awaitWindow();

    // The title bar of the main menu's second box.
    const auto showsMainMenu = [&] { return desktop.colourAt(40, 250) == base::Rgb{0, 0, 170}; };
    // Waiting for the menu keeps the work of starting up out of the idle figure.
    eventually(showsMainMenu);
    reportIdleLoad("window", talo);
    reportKeyDelay("window", [&](char key) {
        desktop.tap(key);
        // The title bar must vanish after M and be back after Esc. The 200 us between looks are
        // small beside the limit of 30 ms.
        while (showsMainMenu() != (key == Key::Esc)) {
            std::this_thread::sleep_for(200us);
        }
    });
}

// Reads until `part` has appeared in what arrived since the call. The pieces are joined before the
// search, so a word split between two reads is still found. A minute of silence, or a terminal
// that has closed, throws.
void awaitOutput(const dos::Descriptor& terminal, std::string_view part) {
    std::string output;
    std::array<char, 4096> bytes{};
    for (pollfd source{terminal.number(), POLLIN}; !base::contains(output, part);) {
        const bool ready = poll(&source, 1, 60'000) == 1;
        const ssize_t count = ready ? read(source.fd, bytes.data(), bytes.size()) : 0;
        if (count <= 0) {
            throw std::runtime_error("the terminal does not show " + std::string(part));
        }
        output.append(bytes.data(), count);
    }
}

void measureTerminal() {
    // This is the controlling side of a pseudo-terminal; talo gets the other one as its input and
    // output. Unlocking has to come before the shell opens that device, and the size of 25 rows by
    // 80 columns is set before talo can ask for it.
    const dos::Descriptor terminal(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    const winsize size{25, 80};
    unlockpt(terminal.number());
    ioctl(terminal.number(), TIOCSWINSZ, &size);

    const TemporaryFolder folder;
    const std::string device = ptsname(terminal.number());
    const Process talo(folder.path(), Talo + " --terminal ferrow <" + device + " >" + device);
    awaitOutput(terminal, "conversions");
    reportIdleLoad("terminal", talo);
    reportKeyDelay("terminal", [&](char key) {
        if (write(terminal.number(), &key, 1) == 1) {
            // Each word stands for a screen: "conversions" for the main menu, "sequence" for the
            // one that M opens.
            awaitOutput(terminal, key == Key::Esc ? "conversions" : "sequence");
        }
    });
}

} // namespace

int main() {
    measureWindow();
    measureTerminal();
}
