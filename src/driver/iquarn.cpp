// The exported entry point: checks the interface values, runs one analysis on
// a fresh state and keeps every exception on this side of the C boundary.
#include <cstdio>
#include <exception>
#include <memory>

#include "driver/run_pile_analysis.h"
#include "quarn/quarn.h"

namespace {

void CloseQuietly(quarn::TextOut& out) {
    try {
        out.Close();
    } catch (...) {
        // Already reporting a failure; a second one adds nothing.
    }
}

}  // namespace

extern "C" QUARN_API int32_t QUARN_CALL IQUARN(int32_t first, int32_t second) {
    if (first != QUARN_INTERFACE_ID) return 2;
    if (second != QUARN_INTERFACE_VERSION) return 1;

    int status = 0;
    std::unique_ptr<quarn::AnalysisState> state;
    try {
        state = std::make_unique<quarn::AnalysisState>();
        quarn::RunPileAnalysis(*state, status);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarn: internal error: %s\n", e.what());
        status = 1;
    } catch (...) {
        std::fprintf(stderr, "quarn: internal error\n");
        status = 1;
    }
    if (state) {
        CloseQuietly(state->out.report);
        CloseQuietly(state->out.plot);
    }
    return status;
}
