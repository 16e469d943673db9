// Reading names.dat, the input data file and the cone-resistance file.
#include "driver/input_files.h"

#include <fstream>
#include <sstream>

#include "driver/input_error.h"

namespace quarn {

void ReadExchangeFile(AnalysisState& state) { (void)state; }

void ReadInputData(AnalysisState& state, ValueReader& input) {
    (void)state;
    (void)input;
}

// Only UnitSystem::English gives the English labels; any other unitSystem value gives the SI ones.
// Paired labels have equal widths, as "M. " next to "FT.".
void SetUnitLabels(UnitSettings& units) {
    const bool english = units.unitSystem == static_cast<int>(UnitSystem::English);
    units.lengthLabel = english ? "FT." : "M. ";
    units.smallLengthLabel = english ? "IN." : "MM.";
    units.forceLabel = english ? "KIP" : "KN.";
    units.stressLabel = english ? "KSF" : "KPA";
    units.unitWeightLabel = english ? "LB/FT^3" : "KN/M^3 ";
    units.areaLabel = english ? "IN2" : "M2 ";
}

void ReadConeTable(AnalysisState& state, ValueReader& cone) {
    (void)state;
    (void)cone;
}

// Strips trailing blanks only. An empty or all-blank name gives an empty string, for example
// "pile.dat   " becomes "pile.dat".
std::string TrimmedName(const std::string& blankPadded) {
    const std::size_t end = blankPadded.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : blankPadded.substr(0, end + 1);
}

// Reads the whole file into memory. With no name, the error names the description in place of a
// file.
ValueReader OpenInputFile(const std::string& name, const std::string& description) {
    const std::string path = TrimmedName(name);
    if (path.empty()) throw InputError(description, "no file name given");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(path, "cannot open the " + description);
    std::ostringstream content;
    content << in.rdbuf();
    // Only a failed read is an error here; an empty file yields an empty reader.
    if (in.bad()) throw InputError(path, "cannot read the " + description);
    return ValueReader(path, content.str());
}

}  // namespace quarn
