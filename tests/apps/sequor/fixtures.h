// Small run sheets and their files, for the tests and the benchmark of sequor. The files go into
// the archive and the work directory of the test's Pc.
#pragma once

#include <functional>
#include <string>

#include "apps/sequor/batch/job.h"
#include "frontend/common/defaults.h"
#include "samples/sequence_files.h"

namespace sequor::fixtures {

inline const std::string ArchiveDir = "D:\\AR\\";
inline const std::string WorkDir = "E:\\WK\\";

void SavePath(const std::string& stem, const PathFile& path);
void SaveLightKey(const std::string& name, const LightList& lights);

// Only as much of an image as tells its size.
void SaveImageHeader(const std::string& stem, ImageSize size);

// WALK: the model CUBE, going from the origin to (30, 0, 0) in four frames along LINE.
RunSheet WalkSheet();

// All frames of the sheet, rendered at 640 x 480 on the default installation.
BatchJob JobFor(const RunSheet& sheet);

// What the batch would say, without any screen.
std::string Compose(const BatchJob& job);

// As cantor does before it starts sequor.
void HandOverToSequor(const RunSheet& sheet);

// Whether the work directory holds the two hand-over files with these bytes, one behind the other.
bool IsHandedBack(base::ByteView keptRunSheet);

void EditDefaults(const std::function<void(frontend::DefaultsRecord&)>& edit);

} // namespace sequor::fixtures
