// For diagnostic tools: an image and its header as text, and an editor that asks for each field.
#pragma once

#include "platform/dos/file.h"
#include "tools/lib/image/image.h"
#include "tools/lib/image/qmx_records.h"

namespace tools {

void dmpImage(const Image& image, dos::File& out);
void dumpQMXHeader(const QMXHeader& header, dos::File& out);

// A field stays as it is when its answer is empty or lacks the number asked for, and when the
// answers have ended.
void QMXchagImage(QMXHeader& header, dos::File& answers, dos::File& questions);

} // namespace tools
