// An X display of its own, without a window manager. It is 1000 x 700, so talo's window is 640 x
// 480 with room around it. Places count from the top left of that window.
#pragma once

#include <memory>
#include <string>

#include "platform/base/colour.h"
#include "tests/host/process.h"
#include "tests/support/host.h"

namespace testing_support {

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // "DISPLAY=:1"
    const std::string& setting() const { return setting_; }

    // Waits for talo's window, and gives it the keyboard.
    void awaitWindow();

    // Commands of xdotool, in which $window is talo's.
    void xdotool(const std::string& commands) const;
    void pointAt(int x, int y) const;

    // Faster than xdotool, which takes longer to start than talo takes to answer.
    void tap(char key) const;

    // As a window manager does for the close button.
    void closeWindow() const;

    base::Rgb colourAt(int x, int y) const;

private:
    struct Connection;

    TemporaryFolder folder_;
    Process server_;
    std::string setting_;
    std::unique_ptr<Connection> x_;
};

} // namespace testing_support
