// The INPUT INFORMATION section of the report.
#include "driver/input_echo.h"

namespace quarn {

void EchoInput(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
