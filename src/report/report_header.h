// The banner, the file block and the date block of the report.
#pragma once

#include <string>

#include "state/analysis_state.h"
#include "textio/platform.h"

namespace quarn {

// The banner with the version text, on the console or in the report.
void PrintBanner(AnalysisState& state, TextOut& out);

// Expands a file name to a full path and keeps its pieces, blank-padded, in
// RunFiles: drive (empty except on Windows), directory with its trailing
// separator, name and extension with its point.  A name that cannot be
// expanded gives four empty pieces.
void SplitFileName(RunFiles& files, const std::string& name);

// The file block with the paths of the input data file, the report and the
// plot data file, an empty line, then the date block at the time given.
void PrintFileAndDateBlocks(AnalysisState& state, const LocalDateTime& now = CurrentLocalDateTime());

}  // namespace quarn
