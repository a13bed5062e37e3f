// Copies of the screen in extended memory, a byte for each pixel.
#include <algorithm>
#include <utility>

#include "platform/devices/xms.h"
#include "platform/kit/gx.h"
#include "platform/kit/state.h"

namespace kit {
namespace {

bool xmsIsOpen = false;

int resultOf(xms::Status status) {
    return status == xms::Status::Ok ? gxSuccess : gxErrorNoExtendedMemory;
}

// Calls `move` with the handle, the offset and the screen's pixels for each line that both have.
template <typename Move> int moveLines(const GxVirtualScreen& copy, Move move) {
    const machine::VideoMode mode = screen().mode();
    // Text mode leaves no lines to move, and the call succeeds.
    const int lines = mode.isText() ? 0 : std::min(mode.height, copy.height);
    int result = gxSuccess;
    // Stops at the first failure; the lines before it have already been moved.
    for (int y = 0; y < lines && result == gxSuccess; ++y) {
        const auto pixels = screen().pixels(y).first(std::min(mode.width, copy.width));
        result = resultOf(move(copy.handle, y * copy.width, pixels));
    }
    screen().touch();
    return result;
}

} // namespace

int gxXmsOpen() {
    xmsIsOpen = true;
    return gxSuccess;
}

int gxXmsClose() {
    xmsIsOpen = false;
    return gxSuccess;
}

int gxXmsPresent() {
    std::uint16_t totalKb = 0;
    std::uint16_t largestKb = 0;
    // Only the status matters, and the amounts are dropped. Any other failure still counts as
    // present.
    const bool present = xms::queryFree(totalKb, largestKb) != xms::Status::NotImplemented;
    return present ? gxSuccess : gxErrorNoExtendedMemory;
}

int gxVirtualCreate(GxVirtualScreen& screen, int displayType, int width, int height) {
    const auto mode = modeOf(displayType);
    if (!mode) {
        return gxErrorBadDisplay;
    }
    if (!xmsIsOpen || width < 1 || width > mode->width || height < 1 || height > mode->height) {
        return gxErrorBadArgument;
    }
    screen = {0, width, height};
    // Rounds up to whole units of 1024 bytes: 320 by 200 is 64000 bytes and takes 63.
    return resultOf(xms::allocate((width * height + 1023) / 1024, screen.handle));
}

int gxVirtualDestroy(GxVirtualScreen& screen) {
    // The caller's record is emptied before the release, so it no longer holds the handle even if
    // the release fails.
    return resultOf(xms::release(std::exchange(screen, {}).handle));
}

int gxScreenToVirtual(const GxVirtualScreen& screen) { return moveLines(screen, xms::write); }
int gxVirtualToScreen(const GxVirtualScreen& screen) { return moveLines(screen, xms::read); }

} // namespace kit
