// A small input data file for the tests that run whole analyses, record by
// record, so that a test changes only the record it is about.  The default is
// an English analysis of a 12-in. pipe pile, 40 ft long, in one sand layer
// over one clay layer down to 60 ft.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "driver/run_pile_analysis.h"
#include "state/analysis_state.h"
#include "support/scratch_dir.h"

namespace quarn::testing {

struct InputFixture {
    std::string titles = "PIPE PILE IN SAND OVER CLAY\nA. DESIGNER\nJOB 1\n";
    std::string record2 = "1 1 4 0";                       // English, every node, 4 rows, open end
    std::string record3 = "0 144 12 11 29000000 40 0";     // circular, tip area 144 in2, OD 12, ID 11
    std::string record4 = "0 0 0";                         // no enhanced section, vertical
    std::string record5 = "0 1 1 0 4 0 0";                 // increment 1 ft, pipe, t-z by API
    std::string record6 = "1 1 1 1 0 0 0 0 0";
    std::string record7 = "60 20";
    std::vector<std::string> soilRows = {
        "0 1 0 120 30 0",  "0 0 0 25 7 0 0 0 0 1 1 0 0 0",             // sand, N = 25
        "20 1 0 120 32 0", "0 0 0 30 7 0 0 0 0 1 1 0 0 0",
        "20 2 0 110 0 0",  "0 0 1000 400 2 20 0 0 0 1 1 0 0 0",        // clay
        "60 2 0 110 0 0",  "0 0 2000 800 2 20 0 0 0 1 1 0 0 0",
    };
    std::string record9 = "0";
    std::string record10 = "0 1";
    std::string record11 = "0 0 0";
    std::string record12 = "0 0";
    std::string record13 = "0 0";
    std::string record14 = "0";
    std::string record15 = "0";
    std::string record16 = "0";
    std::string lineEnd = "\n";

    std::string Text() const {
        std::vector<std::string> lines;
        std::istringstream titleLines(titles);
        for (std::string line; std::getline(titleLines, line);) lines.push_back(line);
        for (const std::string* r : {&record2, &record3, &record4, &record5, &record6, &record7}) lines.push_back(*r);
        for (const std::string& r : soilRows) lines.push_back(r);
        for (const std::string* r : {&record9, &record10, &record11, &record12, &record13, &record14, &record15,
                                     &record16}) {
            lines.push_back(*r);
        }
        std::string text;
        for (const std::string& line : lines) text += line + lineEnd;
        return text;
    }
};

// The three files of one run in a scratch directory.
struct RunFilesFixture {
    std::string names = "1.0\nhost\nhost\n0\nin.dat\nreport.out\nplot.plt\ncone.dat\n";
    InputFixture input;
    std::optional<std::string> inputText;  // in place of the fixture's text
    std::string cone = "0 0\n";
    bool writeNames = true;
    bool writeInput = true;
    bool writeCone = true;

    void WriteInto(const ScratchDir& dir) const {
        if (writeNames) dir.WriteFile("names.dat", names);
        if (writeInput) dir.WriteFile("in.dat", inputText.value_or(input.Text()));
        if (writeCone) dir.WriteFile("cone.dat", cone);
    }
};

// One whole run in the scratch directory, with the console collected and the
// console input given.
struct RunOutcome {
    int status = 0;
    std::string console;
    std::string errors;  // what the run wrote on stderr
};

inline RunOutcome RunAnalysisHere(const std::string& consoleInput = "") {
    auto state = std::make_unique<AnalysisState>();
    state->out.console.CollectInMemory("\n");
    std::istringstream in(consoleInput);
    state->out.consoleIn = &in;
    RunOutcome outcome;
    ::testing::internal::CaptureStderr();
    RunPileAnalysis(*state, outcome.status);
    outcome.errors = ::testing::internal::GetCapturedStderr();
    outcome.console = state->out.console.Collected();
    return outcome;
}

}  // namespace quarn::testing
