// The banner, the file block and the date block of the report.
#include "driver/report_header.h"

namespace quarn {

void PrintBanner(AnalysisState& state, TextOut& out) {
    (void)out;
    (void)state;
}

void PrintFileAndDateBlocks(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
