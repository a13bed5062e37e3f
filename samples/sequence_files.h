// Writers of the files that sequor reads, as the run-sheet, path and light editors would save them.
// See docs/formats/sequences.md.
#pragma once

#include "apps/sequor/files/light_key_file.h"
#include "apps/sequor/files/path_file.h"
#include "apps/sequor/files/run_sheet.h"
#include "platform/base/bytes.h"

namespace samples {

// The two hand-over files, and a kept run sheet (.seq), which is one behind the other.
base::Bytes EncodeSequenceHeader(const sequor::RunSheet& sheet);
base::Bytes EncodeRunSheet(const sequor::RunSheet& sheet);
base::Bytes EncodeKeptRunSheet(const sequor::RunSheet& sheet);

base::Bytes EncodePathFile(const sequor::PathFile& path);
base::Bytes EncodeLightKeyFile(const sequor::LightList& lights);

} // namespace samples
