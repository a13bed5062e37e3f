#include "platform/devices/mouse.h"

#include <algorithm>

#include "platform/base/rounding.h"
#include "platform/dos/program.h"
#include "platform/machine/machine.h"

namespace mouse {
namespace {

// Menus spread the driver's range over the centres of columns 1..80 and of rows 0..24, while the
// user points at the cells that are on the screen. Row 1 holds no items and leads to the top edge.
machine::Place asMenusCount(machine::Place place) {
    const float column = place.x * machine::TextColumns + 0.5F;
    const float row = place.y * machine::TextRows + 0.5F;
    return {(column - 1) / (machine::TextColumns - 1),
            std::min(row, (row - 1) * 3) / (machine::TextRows - 1)};
}

int inRange(float fraction, int max) {
    return base::roundHalfEven(std::clamp(fraction, 0.0F, 1.0F) * static_cast<float>(max));
}

} // namespace

bool reset() {
    machine::MouseDriver& driver = machine::current().mouse;
    driver.placement.reset();
    return driver.installed;
}

void setRanges(int maxX, int maxY) {
    machine::current().mouse.maxX = maxX;
    machine::current().mouse.maxY = maxY;
}

State read() {
    machine::Machine& pc = machine::current();
    auto [place, buttons] = pc.input.pollMouse();
    dos::checkInterruption();

    machine::MouseDriver& driver = pc.mouse;
    if (driver.placement && driver.placement->since == place) {
        return {driver.placement->x, driver.placement->y, static_cast<int>(buttons)};
    }
    driver.placement.reset();
    if (pc.screen.mode().isText()) {
        place = asMenusCount(place);
    }
    return {inRange(place.x, driver.maxX), inRange(place.y, driver.maxY),
            static_cast<int>(buttons)};
}

void moveTo(int x, int y) {
    machine::Machine& pc = machine::current();
    pc.mouse.placement = {std::clamp(x, 0, pc.mouse.maxX), std::clamp(y, 0, pc.mouse.maxY),
                          pc.input.latestPlace()};
}

} // namespace mouse
