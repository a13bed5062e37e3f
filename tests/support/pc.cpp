/*
 * Runs one program at a time, as a process or as a thread of the test, and plays its user. A start
 * first finishes the program before it; finish() then gives the exit word or rethrows what the
 * code threw. Test and program keep in step through settle(), which sleeps on the progress signal
 * of the machine's input until the program waits for input or is over. Only typeAhead and a few
 * internal reads of the screen go without it.
 */
#include "tests/support/pc.h"

#include <sys/resource.h>

#include <csignal>
#include <map>
#include <utility>

#include "host/installation.h"
#include "platform/base/text.h"
#include "platform/console/console.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;

constexpr auto Patience = 200s;

// Changes the soft limit alone and keeps the hard one, so that it can be raised again later. A
// soft limit above the hard one would be refused, hence the min: RLIM_INFINITY means as much as
// the hard limit allows. Process 0 is the caller.
void limitFileSize(int process, std::uint64_t bytes) {
    rlimit limit{};
    prlimit(process, RLIMIT_FSIZE, nullptr, &limit);
    limit.rlim_cur = std::min<rlim_t>(bytes, limit.rlim_max);
    prlimit(process, RLIMIT_FSIZE, &limit, nullptr);
}

// Uses up a requested limit, and holds it on this process while it lives. Children inherit it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::optional<std::uint64_t>& request) {
        // By default this signal kills a process that writes past the limit. Ignored, which
        // children inherit, it lets the write fail with an error that the program can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        limitFileSize(0, std::exchange(request, std::nullopt).value_or(RLIM_INFINITY));
    }
    ~FileSizeLimit() { limitFileSize(0, RLIM_INFINITY); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

std::string captionsAsLines(const machine::Screen& screen) {
    // Keyed by y, so the lines come out from top to bottom in whatever order the captions were
    // drawn.
    std::map<int, std::string> lines;
    for (const machine::Caption& caption : screen.captions()) {
        std::string& line = lines[caption.y];
        // Pads with blanks up to the caption's column, or cuts the line there if it is already
        // longer.
        line.resize(caption.x / machine::GlyphWidth, ' ');
        line += caption.text;
    }
    std::string text;
    for (const auto& [y, line] : lines) {
        text += line + '\n';
    }
    return text;
}

std::string textOf(const machine::Screen& screen) {
    if (!screen.mode().isText()) {
        return captionsAsLines(screen);
    }
    std::string text;
    for (int row = 1; row <= machine::TextRows; ++row) {
        text += screen.rowText(row) + '\n';
    }
    return text;
}

std::string forMessage(const machine::Screen& screen) {
    std::string message = screen.mode().isText() ? "The screen:\n" : "The graphics screen:\n";
    for (const std::string& line : base::split(textOf(screen), "\n")) {
        message += machine::toUtf8(line) + '\n';
    }
    return message;
}

} // namespace

void installScript(std::string_view path, std::string_view lines) {
    dos::writeFile(path, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + std::string(lines) + '\n');
    dos::File::open(path).markAsProgram();
}

// Whatever the shell that runs the tests has set, each test starts from talo's defaults.
Pc::Pc() : owner_(folder_.path()), machine_(machine::current()) {
    // environment_ is the first member and has made its copy by now, so these removals are undone
    // when the Pc goes.
    for (const std::string_view setting : host::SuiteSettings) {
        unsetenv(std::string(setting).c_str());
    }
    for (const char* setting :
         {"TALO_XMS_KB", "TALO_LPT1", "TALO_COM1", "TALO_COM2", "TALO_COM3", "TALO_COM4"}) {
        unsetenv(setting);
    }
    host::install(templateFolder(), home());
    host::setSuiteEnvironment();
    dos::enterDirectory(host::StartDirectory);
}

// Has to end the program before the members go: destroying a thread that was not joined terminates
// the process, and the code still uses the machine.
Pc::~Pc() { switchOff(); }

void Pc::start(std::string_view program, std::string_view arguments) {
    prepareStart();
    const auto file = dos::findProgram(program);
    // Needed just while the child is started, which inherits it; the test itself is free of it
    // again on return.
    const FileSizeLimit limit(fileSizeLimit_);
    program_.emplace(file.value_or(std::string(program)),
                     arguments.empty() ? "" : " " + std::string(arguments));
}

void Pc::start(std::function<void()> code) {
    prepareStart();
    // Set before the thread exists; otherwise settle() could take code that has not begun for code
    // that has ended.
    codeRuns_ = true;
    code_ = std::thread([this, body = std::move(code)] {
        try {
            const FileSizeLimit limit(fileSizeLimit_);
            console::initialise();
            body();
        } catch (const dos::Shutdown&) { // NOLINT(bugprone-empty-catch): the test is over
        } catch (...) {
            codeFailure_ = std::current_exception();
        }
        // Cleared after the exception is stored and before the signal, so whoever wakes up finds
        // the code ended and its failure in place.
        codeRuns_ = false;
        machine_.input.progress().notify();
    });
}

bool Pc::ended() {
    settle();
    return hasEnded();
}

int Pc::finish() {
    if (!ended()) {
        throw std::runtime_error("The program waits instead of ending. " +
                                 forMessage(machine_.screen));
    }
    if (code_.joinable()) {
        code_.join();
    }
    if (codeFailure_) {
        // Taken out as it is thrown, so the next start, which calls finish() again, does not throw
        // it a second time.
        std::rethrow_exception(std::exchange(codeFailure_, nullptr));
    }
    return program_ ? program_->stop().word() : 0;
}

int Pc::run(std::string_view program, std::string_view arguments) {
    start(program, arguments);
    return finish();
}

int Pc::command(std::string_view line) { return run("command", "/c " + std::string(line)); }

void Pc::switchOff() {
    if (!hasEnded()) {
        machine_.switchOff();
    }
    if (code_.joinable()) {
        code_.join();
    }
    if (program_) {
        program_->stop();
    }
}

void Pc::fillDisk(std::uint64_t bytes) {
    // Another process can be limited while it runs. Otherwise the number waits for the next start,
    // which uses it up.
    if (program_ && !ended()) {
        limitFileSize(machine_.foreground, bytes);
    } else {
        fileSizeLimit_ = bytes;
    }
}

void Pc::press(std::string_view keys) {
    // Each key waits until the program asks for input, so one that empties the buffer before a
    // prompt loses none of them.
    for (const char& key : keys) {
        settle();
        typeAhead({&key, 1});
    }
    settle();
}

void Pc::typeAhead(std::string_view keys) {
    std::string codes;
    for (const char key : keys) {
        codes += key >= 128 ? std::string{Key::Extended, Key::scanCode(key)} : std::string{key};
    }
    machine_.input.type(codes);
}

void Pc::pressCtrlC() {
    settle();
    machine_.interrupt();
}

void Pc::pointAtCell(int column, int row) { pointAt(machine::placeOfCell(column, row)); }

void Pc::pointAtPixel(int x, int y) {
    const machine::VideoMode mode = screen().mode();
    // The last pixel is 1.0, not just short of it: in a mode 640 wide, x = 639 gives 639 / 639.
    pointAt({static_cast<float>(x) / static_cast<float>(mode.width - 1),
             static_cast<float>(y) / static_cast<float>(mode.height - 1)});
}

void Pc::pointAt(machine::Place place) {
    // The first wait lets the program deal with earlier input, the second lets it react before the
    // test looks.
    settle();
    machine_.input.moveMouse(place);
    settle();
}

void Pc::setButtons(Buttons buttons) {
    settle();
    machine_.input.setButtons(buttons);
    settle();
}

void Pc::click(Buttons buttons) {
    setButtons(buttons);
    setButtons(Buttons::None);
}

const machine::Screen& Pc::screen() {
    settle();
    return machine_.screen;
}

std::string Pc::textAt(int column, int row, int length) {
    // Columns count from 1, so column 1 is index 0.
    return this->row(row).substr(column - 1, length);
}

int Pc::pixel(int x, int y) { return screen().pixels(y)[x]; }

base::Rgb Pc::colourAt(int x, int y) {
    // The pixel is a palette index, so the colour depends on the palette at the time of the call.
    const int index = pixel(x, y);
    return base::fromPaletteRange(screen().palette()[index]);
}

int Pc::tonesPlayed() {
    settle();
    return machine_.speaker.tonesPlayed();
}

std::string Pc::text() { return textOf(screen()); }

::testing::AssertionResult Pc::shows(std::string_view part) {
    return ::testing::AssertionResult(base::contains(text(), part)) << forMessage(machine_.screen);
}

// Does not wait, unlike ended(), which is why settle() can use it. It is also true if nothing was
// ever started.
bool Pc::hasEnded() const { return !codeRuns_ && (!program_ || program_->ended()); }

// A machine that was switched off comes on again with an empty keyboard buffer.
void Pc::prepareStart() {
    // Throws if the last program still waits for input, so a test cannot start a second one over
    // it by mistake.
    finish();
    program_.reset();
    if (machine_.switchedOff.exchange(false)) {
        while (machine_.input.keyWaiting()) {
            machine_.input.pollKey();
        }
    }
    machine_.input.wake(); // that the last program waited says nothing about this one
}

void Pc::settle() {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    machine::Signal& progress = machine_.input.progress();
    // The count is read before the conditions are checked. If the program moves on between the
    // check and the wait, the count no longer matches and the wait returns at once instead of
    // missing it.
    for (auto seen = progress.count(); !hasEnded() && !machine_.input.programWaits();
         seen = progress.count()) {
        if (std::chrono::steady_clock::now() > deadline) {
            // Reads the machine's screen directly, as screen() would come back here.
            throw std::runtime_error("The program neither waits nor ends. " +
                                     forMessage(machine_.screen));
        }
        // Wakes after a second even without a signal, to look at the deadline and to notice a
        // process that died silently.
        progress.wait(seen, 1s);
    }
}

} // namespace testing_support
