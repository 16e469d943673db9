// The input preparation: the changes to the pile that the rest of the run
// relies on, made before the echo and without writing a line.
#include "input/input_preparation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "input/input_files.h"

namespace quarn {
namespace {

// An open pipe pile as the reader leaves it: 12 in. outside, 11 in. inside,
// a cross-section area of 20 given in the input.
std::unique_ptr<AnalysisState> PipePile(int unitSystem) {
    auto s = std::make_unique<AnalysisState>();
    s->out.report.CollectInMemory("\n");
    s->units.unitSystem = unitSystem;
    SetUnitLabels(s->units);
    PileGeometry& p = s->pile;
    p.pileType = 1;
    p.outsideDiameter = s->pileAsRead.outsideDiameter = 12.0;
    p.insideDiameter = 11.0;
    p.axialArea = 20.0;
    s->areaTable.areaOption = 1;
    return s;
}

struct LengthCase {
    const char* name;
    int unitSystem;
    double total;
    double stickUp;
    double batterDegrees;
    double embedded;
    double batterRadians;  // 3.1415927 x degrees / 180, pi in single precision
    const char* modulusLabel;
};

class Preparation : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Preparation, EmbeddedLengthBatterInRadiansAndModulusLabel) {
    const LengthCase& c = GetParam();
    auto s = PipePile(c.unitSystem);
    s->pile.length = c.total;
    s->pile.stickUp = c.stickUp;
    s->pile.batter = c.batterDegrees;
    PrepareAnalysisInput(*s);
    EXPECT_EQ(s->pile.length, c.embedded);
    EXPECT_NEAR(s->pile.batter, c.batterRadians, 1e-10);
    EXPECT_EQ(s->units.modulusLabel, c.modulusLabel);
    // The echo shows the values as read.
    EXPECT_EQ(s->pileAsRead.totalLength, c.total);
    EXPECT_EQ(s->pileAsRead.batter, c.batterDegrees);
    EXPECT_EQ(s->out.report.Collected(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Preparation,
    ::testing::Values(LengthCase{"EnglishBattered", 1, 60.0, 5.0, 20.0, 55.0, 0.3490658601, "PSI"},
                      LengthCase{"SiVertical", 2, 20.0, 0.0, 0.0, 20.0, 0.0, "KPA"},
                      // A stick-up as long as the pile leaves nothing embedded.
                      LengthCase{"AllStickUp", 1, 10.0, 10.0, 0.0, 0.0, 0.0, "PSI"}),
    [](const auto& info) { return std::string(info.param.name); });

// Area option 0 computes the cross section; any other option keeps the
// input's area (option 2 and more print a table along the pile instead).
TEST(PreparedArea, ComputedUnderOptionZeroOnly) {
    auto computed = PipePile(1);
    computed->areaTable.areaOption = 0;
    PrepareAnalysisInput(*computed);
    // 0.7854 x (12^2 - 11^2) = 18.0642
    EXPECT_NEAR(computed->pile.axialArea, 18.0642, 1e-5 * 18.0642);

    for (int option : {1, 2, -1}) {
        auto kept = PipePile(1);
        kept->areaTable.areaOption = option;
        PrepareAnalysisInput(*kept);
        EXPECT_EQ(kept->pile.axialArea, 20.0) << "area option " << option;
    }
}

}  // namespace
}  // namespace quarn
