#include "host/screen_watcher.h"

#include "platform/dos/boot.h"
#include "platform/machine/machine.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// Long enough for a menu to be redrawn whole, and it keeps a busy program's frames few.
constexpr auto SettlingTime = 8ms;

void watch(const std::stop_token& stop, const std::function<void()>& wake) {
    dos::leaveSignalsToTheMainThread();
    machine::Signal& changes = machine::current().screen.changes();
    while (!stop.stop_requested()) {
        const machine::Signal::Count seen = changes.count();
        wake();
        while (changes.count() == seen && !stop.stop_requested()) {
            changes.wait(seen, 1min);
        }
        std::this_thread::sleep_for(SettlingTime);
    }
}

} // namespace

ScreenWatcher::ScreenWatcher(std::function<void()> wake) : thread_(watch, std::move(wake)) {}

ScreenWatcher::~ScreenWatcher() {
    thread_.request_stop();
    machine::current().screen.touch();
}

} // namespace host
