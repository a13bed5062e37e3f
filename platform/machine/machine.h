// The PC that all programs of one run share: a block of memory that talo makes and every program
// inherits.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <string_view>

#include "platform/machine/input.h"
#include "platform/machine/screen.h"
#include "platform/machine/speaker.h"
#include "platform/machine/teletype.h"

namespace machine {

// A string that can live in shared memory.
template <std::size_t Capacity> class FixedText {
public:
    static constexpr bool fits(std::string_view text) { return text.size() <= Capacity; }

    void assign(std::string_view text) { size_ = text.copy(text_.data(), Capacity); }
    std::string_view view() const { return {text_.data(), size_}; }

private:
    std::array<char, Capacity> text_{};
    std::size_t size_ = 0;
};

struct Drives {
    using Directory = FixedText<255>;

    FixedText<4096> home; // the host folder that holds a folder for each drive
    char current = 'C';
    std::array<Directory, 26> directories; // without drive and leading backslash
};

struct MouseDriver {
    bool installed = true;

    // As the suite's programs set them, because some rely on the one before to have done so.
    int maxX = 2504;
    int maxY = 2504;

    // A program has put the pointer at (x, y). That holds while the mouse stays at `since`.
    struct Placement {
        int x = 0;
        int y = 0;
        Place since;
    };
    std::optional<Placement> placement;
};

struct Machine {
    Screen screen;
    Teletype teletype;
    Speaker speaker;
    Input input;
    MouseDriver mouse;
    Drives drives;

    std::atomic<int> foreground = 0;        // the process of the innermost running program
    std::atomic<std::uint64_t> console = 0; // the inode of the pipe that stands for the screen
    int transcript = -1; // an inherited descriptor that gets a copy of standard output, or -1
    std::atomic<bool> switchedOff = false;

    // Standard output: onto the screen, and into the transcript.
    void print(std::string_view text);

    // Ctrl-C for the innermost running program.
    void interrupt();

    // Asks every program to end. Safe in a signal handler.
    void switchOff();
};

// The machine of this process, or null when it runs without one.
Machine* find();

// The same for those that cannot do without. Throws std::logic_error when there is none.
Machine& current();

// Makes a machine whose drives lie in `home`. While it lives, that is the machine of this process
// and of the programs that it starts.
class Owner {
public:
    explicit Owner(const std::filesystem::path& home);
    ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

private:
    int descriptor_;
};

} // namespace machine
