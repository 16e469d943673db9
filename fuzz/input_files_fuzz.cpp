// libFuzzer target: the readers of the exchange file, the input data file and
// the cone-resistance file, and the input echo of whatever they accept.  The
// same bytes serve as each of the three files.  Bad input must end in an
// InputError; any other exception, a crash or a sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "input/input_files.h"
#include "input/input_preparation.h"
#include "report/input_echo.h"
#include "state/analysis_state.h"
#include "state/input_error.h"

namespace {

void ReadAndEcho(const std::string& text) {
    auto state = std::make_unique<quarn::AnalysisState>();
    state->out.report.CollectInMemory();
    state->out.console.CollectInMemory("\n");
    try {
        quarn::ValueReader input("input.dat", text);
        quarn::ReadInputData(*state, input);
        quarn::SetUnitLabels(state->units);
        quarn::PrepareAnalysisInput(*state);
        quarn::EchoInput(*state);
    } catch (const quarn::InputError&) {
    }
    try {
        quarn::ValueReader cone("cone.dat", text);
        quarn::ReadConeTable(*state, cone);
    } catch (const quarn::InputError&) {
    }
    try {
        std::istringstream answers("a.dat\nb.out\n");  // one answer short: the dialogue ends in an error
        state->out.consoleIn = &answers;
        quarn::ValueReader names("names.dat", text);
        quarn::ReadExchangeRecords(*state, names);
    } catch (const quarn::InputError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAndEcho(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
