/*
 * Runs one image conversion with a text screen around it. Each public function builds a
 * ProgressScreen from a drawing callback, then hands the converter call to ReportingFailures. The
 * converter gets the screen as its ConversionWatcher: Begin draws the display for the image's
 * size, and GoOn shows the line number and looks for Enter. Three kinds of exception end as
 * messages on the screen, so the caller gets no result back.
 */
#include "apps/ferrow/dialogs/conversion_screen.h"

#include <functional>
#include <utility>

#include "apps/ferrow/core/conversion.h"
#include "apps/ferrow/core/staging.h"
#include "apps/ferrow/dialogs/entry_row.h"
#include "apps/ferrow/dialogs/file_work.h"
#include "frontend/common/extended_memory.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"

namespace ferrow {

using namespace frontend;

namespace {

constexpr int ProgressRow = 12;
constexpr int LinesPerReport = 20;

void DrawResolution(ImageSize size) {
    console::moveTo(Margin, 4);
    WriteHighlighted("X-resolution = " + std::to_string(size.Width), 1, 15);
    console::moveTo(25, 4);
    WriteHighlighted("Y-resolution = " + std::to_string(size.Height), 1, 15);
}

void DrawStoppableWindow() {
    DrawTextWindow("");
    ShowStatusLine("", "to stop conversion", "");
}

// The label covers 22 columns from column 4, so it ends at column 25. The blanks after it clear
// the place where GoOn writes its numbers, at column 27 or 30.
void DrawProgressLabels(const std::string& inPath, const std::string& format) {
    WriteAt(Margin, 10, Colour::Black, "Converting " + inPath + " to " + format + " format ");
    console::moveTo(Margin, ProgressRow);
    WriteHighlighted("  Working on scan line                 ", 1, 22);
}

class ProgressScreen : public ConversionWatcher {
public:
    ProgressScreen(int numberColumn, std::function<void(ImageSize)> draw)
        : numberColumn_(numberColumn), draw_(std::move(draw)) {}

    void Begin(ImageSize size) override { draw_(size); }

    bool GoOn(int line) override {
        if (line % LinesPerReport == 0) {
            WriteAt(numberColumn_, ProgressRow, std::to_string(line));
        }
        return !console::keyWaiting() || WaitForKey() != Key::Enter;
    }

private:
    int numberColumn_;
    std::function<void(ImageSize)> draw_;
};

// The refusal text differs by direction, so the caller supplies it. Exceptions other than these
// three pass through.
void ReportingFailures(std::string_view refusal, const std::function<void()>& convert) {
    try {
        convert();
    } catch (const UnsupportedImage&) {
        ShowCannotBox(refusal, "", "convert");
    } catch (const DamagedImage&) {
        WriteAt(Margin, ProgressRow + 2, "ERROR IN INPUT FILE.");
        WaitForKey();
    } catch (const StagingTooSmall&) {
        ReportXmsError(xms::Status::OutOfMemory);
    }
}

} // namespace

void RunConversionTo6rn(const std::string& inPath, const std::string& outPath, StorageCode code) {
    const bool encoded = code == StorageCode::Runs;
    // The callback refers to this function's parameters and locals, so the screen must not be kept
    // beyond this call.
    ProgressScreen screen(30, [&](ImageSize size) {
        if (encoded) {
            DrawStoppableWindow();
        } else {
            ClearTextScreen();
            DrawResolution(size);
        }
        DrawProgressLabels(inPath, "6RN");
    });
    const auto convert = encoded ? ConvertTgaEncoded : ConvertTgaUnencoded;
    ReportingFailures("Only 24 or 32 bit images with no color maps allowed",
                      [&] { convert(inPath, outPath, screen); });
}

void RunConversionToTga(const std::string& inPath, const std::string& outPath, TargaDepth depth) {
    ProgressScreen screen(27, [&](ImageSize size) {
        DrawStoppableWindow();
        DrawResolution(size);
        DrawProgressLabels(inPath, "TGA");
    });
    ReportingFailures("Only 6RN images of storage code 2 or 11 allowed",
                      [&] { ConvertToTga(inPath, outPath, depth, screen); });
}

} // namespace ferrow
