// The FHWA side-friction charts: each row reads one chart at one point worked
// by hand from the chart's tabulated values.
#include "methods/fhwa_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "state/input_error.h"
#include "support/case_names.h"

namespace quarn {
namespace {

constexpr int kEnglish = 1;
constexpr int kSI = 2;

struct ChartCase {
    const char* what;
    double (*chart)(double, double);
    double x;
    double y;
    double expected;
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.what; }

// Every chart behind one signature: (first argument, second argument).
double Case1English(double su, double r) { return TomlinsonAlphaCase1(su, r, kEnglish); }
double Case2English(double su, double r) { return TomlinsonAlphaCase2(su, r, kEnglish); }
double Case3English(double su, double r) { return TomlinsonAlphaCase3(su, r, kEnglish); }
double Case3SI(double su, double r) { return TomlinsonAlphaCase3(su, r, kSI); }
double Case1SI(double su, double r) { return TomlinsonAlphaCase1(su, r, kSI); }
double DeltaRatio(double v, double type) { return DeltaOverPhi(v, static_cast<int>(type)); }

class FhwaChart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(FhwaChart, ReadsTheChartAtThePoint) {
    const ChartCase& c = GetParam();
    // The charts hold single-precision constants: about seven digits agree.
    EXPECT_NEAR(c.chart(c.x, c.y), c.expected, 2e-7 * std::max(1.0, std::fabs(c.expected))) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Tomlinson, FhwaChart,
    ::testing::Values(
        // a10 at 1.25 = (0.923 + 0.829) / 2 = 0.876, a40 = 1.0; 0.876 + 0.124 x 15/30 = 0.938
        ChartCase{"case 3 between its two curves", Case3English, 1.25, 25, 0.938},
        ChartCase{"case 3 below ratio 10 is the a10 curve", Case3English, 2.0, 9.99, 0.688},
        ChartCase{"case 3 at ratio 40 and above is the a40 curve", Case3English, 3.0, 55, 0.502},
        // su above the last abscissa holds the last value; below the first, the first
        ChartCase{"case 3 beyond the strength axis", Case3English, 6.0, 0, 0.238},
        ChartCase{"case 3 at a negative strength", Case3English, -1.0, 50, 1.0},
        ChartCase{"case 1 at ratio 10 is a10", Case1English, 3.0, 10, 1.0},
        ChartCase{"case 1 at ratio 20 is a20", Case1English, 3.0, 20, 0.75},
        // a10 = 1.0, a20 = 0.875 at su 2.5; half way: 0.9375
        ChartCase{"case 1 between a10 and a20", Case1English, 2.5, 15, 0.9375},
        // a20 = 0.95, a40 = 0.68 at su 2.0; 0.68 + 0.27 x 10/20 = 0.815
        ChartCase{"case 1 between a20 and a40", Case1English, 2.0, 30, 0.815},
        ChartCase{"case 1 at ratio 40 and above is a40", Case1English, 1.5, 40, 0.815},
        ChartCase{"case 2 at ratio 10 is a10", Case2English, 1.0, 10, 0.398},
        // (0.398 + 0.746) / 2 = 0.572
        ChartCase{"case 2 between its two curves", Case2English, 1.0, 15, 0.572},
        ChartCase{"case 2 at ratio 20 and above is a20", Case2English, 4.5, 25, 0.54},
        // 95.76 kPa / 47.88 is 2.0 ksf to the last digit of the constant: a10 = 0.688
        ChartCase{"SI strength is read in ksf", Case3SI, 95.76, 0, 0.688},
        // 143.64 kPa is 3.0 ksf: a20 = 0.75
        ChartCase{"SI case 1 at ratio 20", Case1SI, 143.64, 20, 0.75}),
    testing::NamedBy(&ChartCase::what));

INSTANTIATE_TEST_SUITE_P(
    Nordlund, FhwaChart,
    ::testing::Values(
        // type 6 between 0.3 (0.8875) and 0.4 (0.933): 0.8875 + 0.5 x 0.0455 = 0.91025
        ChartCase{"delta/phi of an H-pile", DeltaRatio, 0.35, 6, 0.91025},
        ChartCase{"delta/phi below the volume axis", DeltaRatio, 0.05, 1, 0.342},
        ChartCase{"delta/phi above the volume axis", DeltaRatio, 3.0, 5, 1.27},
        ChartCase{"delta/phi on a tabulated volume", DeltaRatio, 1.0, 3, 0.767},
        ChartCase{"delta/phi of the tapered part of a monotube", DeltaRatio, 1.9, 7, 1.062},
        ChartCase{"KDelta40 at taper 0.5 on the 0.1 curve", KDelta40, 0.5, 0.05, 17.28},
        ChartCase{"KDelta40 at taper 0.5 between 1 and 10", KDelta40, 0.5, 5, 17.28},
        ChartCase{"KDelta40 at taper 0.5 above 10", KDelta40, 0.5, 20, 17.28},
        // 0.85 + (1 - 0.55)(0.7 - 0.85) / 0.9 = 0.775
        ChartCase{"KDelta25 between the 0.1 and 1 curves", KDelta25, 0, 0.55, 0.775},
        // 0.7 + 0.5 x (0.739 - 0.7) = 0.7195
        ChartCase{"KDelta25 along the 0.1 curve", KDelta25, 0.05, 0.1, 0.7195},
        ChartCase{"KDelta25 beyond the taper axis", KDelta25, 2.0, 1, 2.917},
        // K(1) at 0.7 = (3.444 + 4.421)/2 = 3.9325, K(10) = (3.638 + 4.499)/2 = 4.0685;
        // 4.0685 + (10 - 5.5)(3.9325 - 4.0685)/9 = 4.0005
        ChartCase{"KDelta30 between the 1 and 10 curves", KDelta30, 0.7, 5.5, 4.0005},
        ChartCase{"KDelta30 at volume 1 is the 1 curve", KDelta30, 0, 1, 1.15},
        ChartCase{"KDelta35 at volume 10 and above", KDelta35, 0.25, 100, 3.72},
        ChartCase{"KDelta35 at a negative taper", KDelta35, -1, 1, 1.75},
        // columns 1.2 and 1.4 at 30 degrees: 1.03, 1.06; half way 1.045
        ChartCase{"CF in the highest band", KDeltaCorrection, 1.3, 30, 1.045},
        // columns 0.2 and 0.4 at 30: 0.58, 0.69; 0.58 + 0.142/0.2 x 0.11 = 0.6581
        ChartCase{"CF between the first two columns", KDeltaCorrection, 0.342, 30, 0.6581},
        ChartCase{"CF below both axes", KDeltaCorrection, 0.1, 10, 0.83},
        ChartCase{"CF above both axes", KDeltaCorrection, 2.0, 50, 1.16},
        // column 0.4 at 16: 0.875, column 0.6: 0.935; half way 0.905
        ChartCase{"CF between rows and columns", KDeltaCorrection, 0.5, 16, 0.905}),
    testing::NamedBy(&ChartCase::what));

// The refusal was an input error naming "input data file" instead of a file;
// the reader already refuses these types, so here it is a caller's fault.
TEST(DeltaOverPhi, RejectsAPileTypeWithoutAColumn) {
    EXPECT_THROW(DeltaOverPhi(1.0, 0), std::out_of_range);
    EXPECT_THROW(DeltaOverPhi(1.0, 8), std::out_of_range);
}

}  // namespace
}  // namespace quarn
