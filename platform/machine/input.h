// The keyboard and the mouse: what the user did, queued between the host and the programs.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/machine/signal.h"

namespace machine {

// A queue in shared memory for one writer and one reader.
template <typename Item, std::uint32_t Capacity> class Ring {
public:
    std::uint32_t size() const { return size_; }

    // The reader sees all of the items or none. When they do not fit, they are lost.
    void push(std::span<const Item> items) {
        if (size_ + items.size() > Capacity) {
            return;
        }
        for (const Item& item : items) {
            items_[back_++ % Capacity] = item;
        }
        size_ += items.size();
    }

    const Item& front() const { return items_[front_ % Capacity]; }

    Item pop() {
        const Item item = items_[front_++ % Capacity];
        --size_;
        return item;
    }

private:
    std::array<Item, Capacity> items_{};
    std::uint32_t front_ = 0;
    std::uint32_t back_ = 0;
    std::atomic<std::uint32_t> size_ = 0;
};

enum class Buttons : std::uint8_t { None = 0, Left = 1, Right = 2, Both = 3 };

// A place on the picture: 0 at its left or top edge, 1 at its right or bottom edge.
struct alignas(8) Place {
    float x = 0.5F;
    float y = 0.5F;

    bool operator==(const Place&) const = default;
};

struct MouseState {
    Place place;
    Buttons buttons = Buttons::None;
};

// The centre of a text cell.
Place placeOfCell(int column, int row);

class Input {
public:
    // --- The host's side

    void type(std::string_view codes); // all at one instant
    void type(char character) { type({&character, 1}); }
    void typeExtended(char key); // Key::Up and its like
    void moveMouse(Place place);
    void setButtons(Buttons buttons);

    // True when the program has dealt with everything so far and sleeps until there is more.
    bool programWaits() const { return settledAt_ == events_.count(); }

    // Moves on when programWaits() may have become true.
    Signal& progress() { return progress_; }

    // Makes a sleeping program look round.
    void wake() { events_.notify(); }

    // --- The programs' side

    bool keyWaiting() const { return keys_.size() != 0; }
    Place latestPlace() const { return latestPlace_; }

    // The code that pollKey would give, left where it is.
    std::optional<char> peekKey() const {
        return keyWaiting() ? std::optional(keys_.front()) : std::nullopt;
    }

    // The next code of the keyboard. Without one it sleeps briefly and gives nothing.
    std::optional<char> pollKey();

    // The mouse's state. Sleeps briefly when the program has asked often and nothing is new.
    MouseState pollMouse();

    // Sleeps for the time or until woken, and does not count as waiting for the user.
    void pause(std::chrono::milliseconds time);

private:
    bool nextMouseState();
    void settle(Signal::Count seen);

    Ring<char, 256> keys_;
    Ring<MouseState, 64> clicks_; // each change of the buttons, and where it was made
    std::atomic<Place> latestPlace_ = Place{};
    std::atomic<Buttons> latestButtons_ = Buttons::None;
    MouseState shown_; // what the program is told, which lags while clicks are queued
    Signal events_;
    Signal progress_;
    std::atomic<Signal::Count> settledAt_ = 0;
    Signal::Count polledAt_ = 0;
    int pollsOfState_ = 0;
};

} // namespace machine
