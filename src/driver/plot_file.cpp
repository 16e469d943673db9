// The plot data file's header record.
#include "driver/plot_file.h"

namespace quarn {

void WritePlotHeader(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
