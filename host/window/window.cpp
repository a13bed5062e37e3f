/*
 * Shows the machine's screen in a window and passes the user's keys, text and mouse to the machine
 * while a booted program runs. attend() is one loop: handle the waiting events, redraw if the
 * picture is stale or the blink has flipped, then let the beeper follow the speaker. The screen
 * watcher's callback draws nothing; it queues a user event, which ends the loop's wait and marks
 * the picture stale.
 */
#include "host/window/window.h"

#include <utility>

#include "host/screen_watcher.h"
#include "host/user_input.h"
#include "host/window/beeper.h"
#include "host/window/canvas.h"
#include "host/window/keyboard.h"
#include "platform/machine/machine.h"

namespace host {
namespace {

constexpr int BlinkMilliseconds = 400; // on, and then as long off

class Window : public Monitor {
public:
    Parting attend(const dos::BootedProgram& program) override {
        const ScreenWatcher watcher([] {
            SDL_Event changed{.type = SDL_USEREVENT};
            SDL_PushEvent(&changed);
        });
        while (isRunning(program)) {
            handleEvents();
            // Integer division numbers the 400 ms phases, and even ones are on: tick 900 is in
            // phase 2, on, and tick 1300 in phase 3, off.
            const bool blinkOn = SDL_GetTicks() / BlinkMilliseconds % 2 == 0;
            // The exchange stands first so that it runs even when the blink has flipped too;
            // otherwise stale_ would survive and cost a second drawing.
            if (std::exchange(stale_, false) || blinkOn != blinkOn_) {
                blinkOn_ = blinkOn;
                canvas_.draw(machine_.screen, blinkOn);
            }
            beeper_.follow(machine_.speaker);
        }
        return lastWords();
    }

private:
    // Waits for the first until the next blink.
    void handleEvents() {
        const auto sinceBlink = static_cast<int>(SDL_GetTicks() % BlinkMilliseconds);
        SDL_Event event;
        // At tick 900 the last flip was 100 ms ago, so this waits at most 300. A timeout gives 0
        // and skips the loop; otherwise the queue is emptied first, so that a burst of changes
        // costs one drawing.
        int found = SDL_WaitEventTimeout(&event, BlinkMilliseconds - sinceBlink);
        for (; found != 0; found = SDL_PollEvent(&event)) {
            handle(event);
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_USEREVENT: stale_ = true; break;
        // This does not leave the loop itself; attend() goes on until isRunning() says that the
        // program has ended.
        case SDL_QUIT: machine_.switchOff(); break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key.keysym); break;
        case SDL_TEXTINPUT: handleText(event.text.text); break;
        case SDL_MOUSEMOTION: moveMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        default: break;
        }
    }

    void handleWindowChange(const SDL_WindowEvent& change) {
        if (change.event == SDL_WINDOWEVENT_EXPOSED ||
            change.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            canvas_.invalidate();
            stale_ = true;
        }
    }

    static void handleKey(const SDL_Keysym& key) {
        if (const auto keystroke = keystrokeOf(key)) {
            press(*keystroke);
        }
    }

    static void handleText(std::string_view text) {
        // One event can carry several characters. Those without a keystroke are still removed by
        // their length, so the loop moves on.
        while (const auto character = firstCharacter(text)) {
            if (character->keystroke) {
                press(*character->keystroke);
            }
            text.remove_prefix(character->length);
        }
    }

    void moveMouse(int x, int y) {
        machine_.input.moveMouse(canvas_.placeOf(machine_.screen.mode(), x, y));
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        // SDL counts left, middle and right from 1, which become 0, 1 and 2; higher buttons are
        // dropped. The pointer moves first, so that the click counts where it happened.
        if (event.button <= SDL_BUTTON_RIGHT) {
            moveMouse(event.x, event.y);
            buttons_.set(static_cast<MouseButton>(event.button - SDL_BUTTON_LEFT),
                         event.state == SDL_PRESSED);
        }
    }

    machine::Machine& machine_ = machine::current();
    Canvas canvas_;
    Beeper beeper_;
    MouseButtons buttons_;
    // True at the start, so that the first pass draws even if the program has changed nothing.
    bool stale_ = true;
    bool blinkOn_ = true;
};

} // namespace

std::unique_ptr<Monitor> openWindow() { return std::make_unique<Window>(); }

} // namespace host
