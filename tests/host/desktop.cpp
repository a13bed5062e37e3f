/*
 * Runs a private X server and acts on talo's window in it as a user would. The constructor starts
 * Xvfb and connects to it; awaitWindow must then find the window before the other calls, which use
 * its number. Pointer and focus go through xdotool in a shell, while keys, the close request and
 * colours use the open connection directly.
 */
#include "tests/host/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/base/text.h"

namespace testing_support {

// Defined here so that the X headers and their macros stay out of the header.
struct Desktop::Connection {
    Display* display = nullptr;
    Window window = 0;

    void send(XEvent event, long mask) const {
        XSendEvent(display, window, False, mask, &event);
        // Xlib holds requests back in a buffer, so without this the event could stay unsent.
        XFlush(display);
    }
};

Desktop::Desktop()
    : server_(folder_.path(),
              "Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1000x700x24 >number 2>errors"),
      x_(std::make_unique<Connection>()) {
    // Xvfb picks a free display number and writes it to standard output. Waiting for the line end
    // keeps a half-written number from being used.
    if (!eventually([&] { return textSoFar(folder_ / "number").ends_with('\n'); })) {
        throw std::runtime_error("Xvfb does not start: " + textSoFar(folder_ / "errors"));
    }
    const std::string name = ":" + std::string(base::trim(textSoFar(folder_ / "number")));
    setting_ = "DISPLAY=" + name;
    x_->display = XOpenDisplay(name.c_str());
    if (x_->display == nullptr) {
        throw std::runtime_error("cannot open the display " + name);
    }
}

// Runs before the members are destroyed, so the connection closes while the server is still there.
Desktop::~Desktop() { XCloseDisplay(x_->display); }

void Desktop::awaitWindow() {
    ShellResult search;
    const auto found = [&] {
        search = shell(folder_.path(), setting_ + " xdotool search --onlyvisible --name '^TALO$'");
        return search.exitCode == 0;
    };
    if (!eventually(found)) {
        throw std::runtime_error("no window appears " + search.errors);
    }
    // The output may have several lines; stoul takes the number on the first.
    x_->window = std::stoul(search.output);
    // No window manager is there to give the window the focus.
    xdotool("windowfocus --sync $window");
}

void Desktop::xdotool(const std::string& commands) const {
    // The assignment is a command of its own, since the shell expands $window before it applies
    // assignments on the same line. The commands are passed on unquoted and follow shell rules.
    const ShellResult result =
        shell(folder_.path(), "window=" + std::to_string(x_->window) + "; LC_ALL=C.UTF-8 " +
                                  setting_ + " xdotool " + commands);
    if (result.exitCode != 0) {
        throw std::runtime_error("xdotool " + commands + ": " + result.errors);
    }
}

void Desktop::pointAt(int x, int y) const {
    // The two dashes keep a negative place from being read as an option.
    xdotool("mousemove --window $window -- " + std::to_string(x) + " " + std::to_string(y));
}

void Desktop::tap(char key) const {
    // Printable characters are their own key symbols; for control characters the symbol lies at
    // 0xFF00, so Enter, 13, becomes 0xFF0D. No Shift is sent, so a capital arrives as its plain
    // key.
    const KeyCode code = XKeysymToKeycode(x_->display, key < ' ' ? 0xFF00 + key : key);
    for (const int type : {KeyPress, KeyRelease}) {
        x_->send({.xkey = {.type = type, .window = x_->window, .keycode = code}}, KeyPressMask);
    }
}

void Desktop::closeWindow() const {
    XClientMessageEvent message{.type = ClientMessage,
                                .window = x_->window,
                                .message_type = XInternAtom(x_->display, "WM_PROTOCOLS", False),
                                .format = 32};
    message.data.l[0] = static_cast<long>(XInternAtom(x_->display, "WM_DELETE_WINDOW", False));
    // With an empty mask the event goes to the client that created the window.
    x_->send({.xclient = message}, NoEventMask);
}

base::Rgb Desktop::colourAt(int x, int y) const {
    // The place must lie inside the window, or the X server refuses the request.
    XImage* const image = XGetImage(x_->display, x_->window, x, y, 1, 1, ~0UL, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    // The screen has 24-bit colour with red on top: 0x112233 gives 0x11, 0x22 and 0x33.
    return {byte(16), byte(8), byte(0)};
}

} // namespace testing_support
