// The capacity tables of the report and their rows in the plot data file.
#include "driver/capacity_tables.h"

namespace quarn {

void PrintCapacityTable(AnalysisState& state, MethodCode method) {
    (void)method;
    (void)state;
}

}  // namespace quarn
