#include "frontend/common/pcx_display.h"

#include "frontend/common/number_text.h"
#include "platform/console/console.h"
#include "platform/kit/gx.h"
#include "platform/kit/pcx.h"

namespace frontend {
namespace {

constexpr int HighestDisplayType = 40;

// Says so when it did not.
bool Succeeded(const std::string& call, int code) {
    if (code != kit::gxSuccess) {
        console::writeLine(call + " error: " + IntToText(code));
    }
    return code == kit::gxSuccess;
}

int DisplayTypeFor(std::string_view path, const kit::PcxHeader& header) {
    const int preferred = kit::pcxFileDisplayType(path);
    return kit::gxDisplayUsable(preferred) == kit::gxSuccess
               ? preferred
               : kit::gxDisplayForDepth(header.planes, header.bitsPerPixel);
}

bool EnterDisplay(int type) {
    if (type < 0 || type > HighestDisplayType) {
        console::writeLine("Image requires different hardware: " + IntToText(type));
        return false;
    }
    return Succeeded("gxSetDisplay", kit::gxSetDisplay(type)) &&
           Succeeded("gxSetMode", kit::gxSetMode(kit::GxMode::Graphics));
}

} // namespace

void ShowPcxFile(std::string_view path) {
    if (kit::gxDetectChipset() == kit::chipNone && kit::gxVESAInstalled() == kit::gxSuccess) {
        kit::gxSetChipset(kit::chipVESA);
    }
    kit::PcxHeader header;
    if (!Succeeded("pcxGetFileHeader", kit::pcxGetFileHeader(path, header)) ||
        !EnterDisplay(DisplayTypeFor(path, header))) {
        return;
    }
    if (base::Palette palette; kit::pcxFilePalette(path, palette) == kit::gxSuccess) {
        kit::gxLoadPalette(palette);
    }
    Succeeded("pcxFileDisplay", kit::pcxFileDisplay(path, 0, 0));
}

} // namespace frontend
