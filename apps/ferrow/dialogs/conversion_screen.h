// One conversion as the user sees it: its progress, Enter to abandon it, and what went wrong.
#pragma once

#include <string>

#include "apps/ferrow/core/image_headers.h"

namespace ferrow {

void RunConversionTo6rn(const std::string& inPath, const std::string& outPath, StorageCode code);
void RunConversionToTga(const std::string& inPath, const std::string& outPath, TargaDepth depth);

} // namespace ferrow
