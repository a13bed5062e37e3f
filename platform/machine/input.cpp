#include "platform/machine/input.h"

#include <string>
#include <utility>

#include "platform/base/keys.h"
#include "platform/machine/screen.h"

namespace machine {
namespace {

// A dialog may read the mouse several times before it has reacted, and a real click outlasts them
// all. So each state is shown this often before the next is, or before the program counts as idle.
constexpr int PollsToSettle = 16;

constexpr std::chrono::milliseconds Nap(100);

static_assert(std::atomic<Place>::is_always_lock_free, "a lock would be private to one process");

} // namespace

Place placeOfCell(int column, int row) {
    return {(static_cast<float>(column) - 0.5F) / TextColumns,
            (static_cast<float>(row) - 0.5F) / TextRows};
}

void Input::type(std::string_view codes) {
    keys_.push(codes);
    wake();
}

void Input::typeExtended(char key) { type(std::string{Key::Extended, Key::scanCode(key)}); }

void Input::moveMouse(Place place) {
    latestPlace_ = place;
    wake();
}

void Input::setButtons(Buttons buttons) {
    if (latestButtons_.exchange(buttons) != buttons) {
        clicks_.push(std::array{MouseState{latestPlace_, buttons}});
        wake();
    }
}

std::optional<char> Input::pollKey() {
    const Signal::Count seen = events_.count();
    pollsOfState_ = 0;
    if (keyWaiting()) {
        return keys_.pop();
    }
    // Clicks at a screen that wants a key are not meant for the screen after it.
    while (nextMouseState()) {
    }
    settle(seen);
    return std::nullopt;
}

MouseState Input::pollMouse() {
    const Signal::Count seen = events_.count();
    const Place place = latestPlace_;
    if (clicks_.size() == 0) {
        shown_.place = place;
    }
    if (++pollsOfState_ > PollsToSettle) {
        if (nextMouseState() || seen != polledAt_) {
            polledAt_ = seen;
            pollsOfState_ = 0;
        } else {
            settle(seen);
        }
    }
    return shown_;
}

void Input::pause(std::chrono::milliseconds time) {
    pollsOfState_ = 0;
    events_.wait(events_.count(), time);
}

// The way to a click is a step of its own, so that what follows the pointer gets there first.
bool Input::nextMouseState() {
    if (clicks_.size() == 0) {
        const Buttons buttons = latestButtons_; // differs only when the queue has overflowed
        return std::exchange(shown_.buttons, buttons) != buttons;
    }
    if (shown_.place != clicks_.front().place) {
        shown_.place = clicks_.front().place;
    } else {
        shown_ = clicks_.pop();
    }
    return true;
}

void Input::settle(Signal::Count seen) {
    if (settledAt_.exchange(seen) != seen) {
        progress_.notify();
    }
    events_.wait(seen, Nap);
}

} // namespace machine
