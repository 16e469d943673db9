// The exchange file names.dat, the input data file and the cone-resistance
// file, read into the shared tables with their conversions and defaults.
// Every failed read becomes an InputError that names the file, the record by
// its meaning, the line and the offending value.
#pragma once

#include <string>

#include "state/analysis_state.h"
#include "state/file_names.h"
#include "textio/value_reader.h"

namespace quarn {

// The exchange file, looked up in the current working directory.
inline constexpr const char* kExchangeFileName = "names.dat";

// Reads names.dat from the current working directory.  A name line that
// cannot be read starts the console dialogue for the first three names.
void ReadExchangeFile(AnalysisState& state);

// Reads the lines of an exchange file already loaded.
void ReadExchangeRecords(AnalysisState& state, ValueReader& names);

// Reads the input data file from its title lines to its last record.
void ReadInputData(AnalysisState& state, ValueReader& input);

// Sets the report's unit labels by unit system: 1 English, any other SI.
void SetUnitLabels(UnitSettings& units);

// Reads the cone-resistance table.
void ReadConeTable(AnalysisState& state, ValueReader& cone);

// Loads a whole input file for reading; an InputError when the name is blank
// or the file cannot be opened.  A missing file is never created.
ValueReader OpenInputFile(const std::string& name, const std::string& description);

}  // namespace quarn
