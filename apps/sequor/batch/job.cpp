/*
 * Derives from a job's settings the name of each finished frame and the frame at which the batch
 * stops.
 */
#include "apps/sequor/batch/job.h"

#include "frontend/common/text.h"

namespace sequor {
namespace {

std::string OutputExtension(const SequenceOptions& options) {
    if (options.RenderedFlag) {
        return options.TapeMode ? ".6rn" : ".pvr";
    }
    if (options.WireframeMode == Wireframes::Clipped) {
        return ".cpl";
    }
    return options.TapeMode ? ".pl" : ".pvl";
}

} // namespace

std::string BatchJob::OutputName(int frame) const {
    // The cut counts the extension as well, so a long name loses that first.
    return frontend::Cut(Sheet.SequenceName + std::to_string(frame) + OutputExtension(Options),
                         MaxNameLength);
}

int BatchJob::LastVisitedFrame() const {
    if (Options.TapeMode) {
        return HighestLastFrame(Sheet);
    }
    const int count = Range.PreviewFrameCount();
    // Fewer than four selected frames fill no square, and 0 makes the batch visit none.
    return count == 0 ? 0 : Spread(Range.RangeFirst, Range.RangeLast, count, Range.RangeTotal);
}

} // namespace sequor
