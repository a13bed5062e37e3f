/*
 * Holds the settings for one batch while the user changes them, and starts the generation on
 * Enter. The settings are loaded once from the defaults record and then live in a local object,
 * which every menu choice alters and the next pass of the loop displays. On Enter they go, with
 * the decoded run sheet and the chosen frames, into a job that is written and then filed. Problems
 * in the data arrive as exceptions and are turned into messages here, so they don't reach the
 * caller.
 */
#include "apps/sequor/screens/options_menu.h"

#include <array>

#include "apps/sequor/screens/batch_dialog.h"
#include "apps/sequor/screens/frame_range_dialog.h"
#include "apps/sequor/screens/messages.h"
#include "apps/sequor/screens/perspective_picker.h"
#include "apps/sequor/screens/saving_directory.h"
#include "frontend/common/number_field.h"
#include "frontend/common/number_text.h"
#include "frontend/common/startup.h"
#include "platform/base/text.h"
#include "platform/dos/directory.h"

namespace sequor {

using namespace frontend;

namespace {

std::string WireframeLabel(Wireframes mode) {
    constexpr std::array Labels{"(NO)", "(YES)", "(YES - Clipped)"};
    // The mode's number is the index, so the labels must keep the order of the enumeration. A mode
    // without a label makes at() throw.
    return Labels.at(static_cast<std::size_t>(mode));
}

// The blank after (NO) makes both labels equally wide.
std::string YesNoLabel(bool yes) { return yes ? "(YES)" : "(NO) "; }

std::string PerspectiveLabel(int code) {
    switch (code) {
    case Perspective::None: return "None";
    case Perspective::Normal: return "Normal";
    case Perspective::Default: return "Default";
    case Perspective::Maximum: return "Maximum";
    // A code without a name is shown as its strength: code 70 appears as 50.
    default: return IntToText(PerspectiveStrength(code));
    }
}

void ShowFreeDiskSpace(const SequenceOptions& options) {
    constexpr Extended Megabyte = 1'000'000;
    // The directory must not be empty, and its first character is taken as the drive letter.
    const char drive = base::toUpper(options.SavingDirBS.front());
    const std::optional<std::uint64_t> free = dos::freeBytes(drive);
    // When the free space can't be found out it counts as -1, which is below the two megabyte
    // threshold and so gets the same colour setting as a nearly full disk.
    const Extended bytes = free ? static_cast<Extended>(*free) : -1;

    console::setTextColour(Colour::Black, bytes < 2 * Megabyte);
    WriteAt(6, 15,
            std::string("Free disk space on drive ") + drive + " is " +
                FixedPointText(bytes / Megabyte, 0, 2) + " Mb.");
}

char ShowSequenceOptions(Workstation& station, const SequenceOptions& options) {
    const auto [width, height] = options.SequenceResolution;
    const MenuRecord menu{{
        {4, 4, "Wireframe " + WireframeLabel(options.WireframeMode)},
        {4, 6, "Rendered " + YesNoLabel(options.RenderedFlag)},
        {36, 4, "Display each frame when completed " + YesNoLabel(options.DisplayEachFrame)},
        {36, 6, "Image resolution (" + IntToText(width) + " " + IntToText(height) + ")"},
        {36, 8, "Perspective (" + PerspectiveLabel(options.CurrentPerspective) + ")"},
        {4, 14, "Current subdirectory for saving frames (" + options.SavingDir + ")"},
    }};
    MenuScreen screen = SequenceMenuScreen("SELECT OPTIONS FOR GENERATING SEQUENCE", menu);
    // The lambda refers to the options of this call, which is enough because the screen is run
    // before the function returns.
    screen.Decorate = [&] { ShowFreeDiskSpace(options); };
    return RunMenuScreen(station, screen);
}

// A size that is not entered becomes the display's.
ImageSize EnterImageResolution(Workstation& station) {
    const auto enter = [&](std::string_view prompt, int displaySize) {
        // Clears what the previous prompt and its number left, as X and Y are asked for in the
        // same place.
        WriteAt(52, 6, Blanks(20));
        console::moveTo(53, 6);
        return EditNumberField(station, prompt, 4, 8192).Value.value_or(displaySize);
    };
    // Braces evaluate from left to right, so X is asked for before Y.
    return {enter("X = ", station.Display.ModeWidth), enter("Y = ", station.Display.ModeHeight)};
}

// False when there is nothing to generate.
bool GenerateSequence(Workstation& station, const HandOver& handOver,
                      const SequenceOptions& options) {
    try {
        const RunSheet sheet = DecodeRunSheet(handOver.SequenceHeader, handOver.RunSheet);
        const int sequenceLength = HighestLastFrame(sheet);
        // Nothing has been shown yet, so the caller can beep and stay in its menu.
        if (sequenceLength == 0) {
            return false;
        }
        if (const std::optional<FrameRange> range = FrameRangeDialog(station, sequenceLength)) {
            const BatchJob job{sheet,         options,         *range,
                               station.Paths, station.Display, IsChkmemOn()};
            // Filing must wait for a written batch; after a refusal by the user there is no new
            // one to move.
            if (WriteSequenceBatch(station, job)) {
                FileSequenceBatch(station, job);
            }
        }
    } catch (const Refusal& refusal) {
        BeepMessage(station, 0, refusal.Subject, refusal.Reason);
    } catch (const FileNotFound& missing) {
        ShowNotFound(station, missing.what());
    }
    // Reached after success, after the user has called it off and after a reported error alike. In
    // all these cases the caller leaves its menu.
    return true;
}

// The toggles return whether the change was allowed; a refused one is only heard.
void BeepUnless(bool allowed) {
    if (!allowed) {
        Beep();
    }
}

} // namespace

void RunSequenceOptionsMenu(Workstation& station, const HandOver& handOver) {
    SequenceOptions options =
        LoadSequenceDefaults(ReadDefaultsRecord(station.Paths), station.Paths);
    ClearTextScreen();
    for (;;) {
        switch (ShowSequenceOptions(station, options)) {
        case 'W': BeepUnless(options.ToggleWireframes()); break;
        case 'R': BeepUnless(options.ToggleRendered()); break;
        case 'D': options.DisplayEachFrame = !options.DisplayEachFrame; break;
        case 'I': options.SequenceResolution = EnterImageResolution(station); break;
        case 'C': ChangeSavingDirectory(station, options); break;
        case 'P':
            options.CurrentPerspective =
                PickPerspective(station, options.PerspectiveCode, options.CurrentPerspective);
            break;
        case Key::Enter:
            // With neither wireframes nor rendering chosen, the generation is not even tried. That
            // case and an empty sequence both end in the beep below, and the menu goes on.
            if ((options.HasWireframes() || options.RenderedFlag) &&
                GenerateSequence(station, handOver, options)) {
                return;
            }
            Beep();
            break;
        default: return;
        }
    }
}

} // namespace sequor
