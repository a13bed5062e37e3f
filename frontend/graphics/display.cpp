/*
 * Switches between text and graphics modes through the graphics kit, and parks a 640 x 480 screen
 * in extended memory. A mode is set in two steps, first the display type and then text or
 * graphics, and a failure of either ends the program through Require. The later settings go
 * through ReportGxError instead. SaveScreenToXms and RestoreScreenFromXms work as a pair, with the
 * caller holding the handle in between.
 */
#include "frontend/graphics/display.h"

#include "frontend/common/kit_calls.h"
#include "frontend/common/number_text.h"
#include "frontend/common/runtime_error.h"
#include "frontend/common/waits.h"
#include "frontend/graphics/pointer.h"
#include "platform/console/console.h"

namespace frontend {
namespace {

// Whichever mode the screen was left in, one of the two texts can be read.
[[noreturn]] void HaltWithError(const std::string& message) {
    console::writeLine(message);
    DrawGraphicText(message);
    WaitForKey();
    Halt();
}

// A failing code of 3 from gxSetMode gives "gxSetMode(m)=3 Halting!".
void Require(const std::string& call, int code) {
    if (code != kit::gxSuccess) {
        HaltWithError(call + '=' + IntToText(code) + " Halting!");
    }
}

void SelectType(int displayType) { Require("gxSetDisplay(m)", kit::gxSetDisplay(displayType)); }

void SelectVesaType(int displayType) {
    Require("gxVESAInstalled(vesainfo)", kit::gxVESAInstalled());
    Require("gxSetChipset(chipVESA)", kit::gxSetChipset(kit::chipVESA));
    SelectType(displayType);
}

void SelectTypeOf(ScreenMode mode) {
    switch (mode) {
    // Text shares the display type of 640 x 480 with 16 colours; SetDisplayMode then asks for
    // text.
    case ScreenMode::Text:
    case ScreenMode::Vga640x480x16: SelectType(kit::gxVga640x480x16); break;
    case ScreenMode::Vga320x200x256: SelectType(kit::gxVga320x200x256); break;
    case ScreenMode::Vesa640x480x256: SelectVesaType(kit::gxVesa640x480x256); break;
    case ScreenMode::Ega640x350x16: SelectType(kit::gxEga640x350x16); break;
    case ScreenMode::Vesa1024x768x256: SelectVesaType(kit::gxVesa1024x768x256); break;
    }
}

} // namespace

void SetDisplayMode(ScreenMode mode) {
    SelectTypeOf(mode);
    Require("gxSetMode(m)",
            kit::gxSetMode(mode == ScreenMode::Text ? kit::GxMode::Text : kit::GxMode::Graphics));
    ReportGxError(kit::gxTextFont(kit::gxRomFont8x8));
    // The limits are read after the mode is set, so they are those of the new screen.
    ReportGxError(kit::gxClipRect(0, 0, kit::gxMaxX(), kit::gxMaxY()));
    ReportGxError(kit::gxClipEnable(true));
    SetDrawColour(Colour::White);
    InitMouseRanges();
}

kit::GxVirtualScreen SaveScreenToXms() {
    kit::GxVirtualScreen screen;
    ReportGxError(kit::gxXmsOpen());
    ReportGxError(kit::gxXmsPresent());
    ReportGxError(kit::gxVirtualCreate(screen, kit::gxVga640x480x16, LogicalScreen.ScreenWidth,
                                       LogicalScreen.ScreenHeight));
    ReportGxError(kit::gxScreenToVirtual(screen));
    return screen;
}

void RestoreScreenFromXms(kit::GxVirtualScreen screen) {
    // The copy comes first, since the next line destroys its source.
    ReportGxError(kit::gxVirtualToScreen(screen));
    ReportGxError(kit::gxVirtualDestroy(screen));
    ReportGxError(kit::gxXmsClose());
}

} // namespace frontend
