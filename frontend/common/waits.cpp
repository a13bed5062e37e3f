#include "frontend/common/waits.h"

#include <algorithm>

#include "frontend/graphics/pointer.h"
#include "platform/base/text.h"
#include "platform/console/console.h"

namespace frontend {

char WaitForKey() {
    const char code = console::readKey();
    return code == Key::Extended ? Key::fromScanCode(console::readKey()) : base::toUpper(code);
}

char WaitForKeyOf(std::initializer_list<char> accepted) {
    for (;;) {
        const char key = WaitForKey();
        if (std::ranges::count(accepted, key) != 0) {
            return key;
        }
    }
}

bool TakeWaitingKey() {
    if (!console::keyWaiting()) {
        return false;
    }
    WaitForKey();
    return true;
}

char WaitKeyOrButton(Workstation& station) {
    constexpr char CtrlA = 1;
    for (;;) {
        if (console::keyWaiting()) {
            const char key = base::toUpper(console::readKey());
            if (key == Key::Extended) {
                // Its scan code would be the next menu's answer: an arrow key that only meant
                // "go on" would choose whatever item has the letter H, K, M or P.
                console::readKey();
            }
            if (key != CtrlA) {
                return key;
            }
        } else if (const PointerState pointer = ReadPointer(station, Wait::ForRelease);
                   pointer.Dismisses()) {
            return pointer.Buttons == Button::Second ? Key::Enter : Key::Esc;
        }
    }
}

char ReadKeyEcho() {
    const char key = base::toUpper(console::readKey());
    if (key != Key::Extended && key != Key::Esc) {
        console::write(key);
    }
    return key;
}

} // namespace frontend
