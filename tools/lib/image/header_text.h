// For diagnostic tools: an image and its header as text, and an editor that asks for each field.
#pragma once

#include "platform/dos/file.h"
#include "tools/lib/image/qmx_image.h"

namespace tools {

void dmpImage(const Image& image, dos::File& output);
void dumpQMXHeader(const QMXHeader& header, dos::File& output);
void QMXdumpImage(const QMXImage& image, dos::File& output); // the one, and then the other

// A field stays as it is when its answer is empty or lacks the number asked for, and when the
// answers have ended.
void QMXchagImage(QMXHeader& header, dos::File& answers, dos::File& questions);

} // namespace tools
