// Differential test of the F, E and I field renderers against gfortran's
// formatted output, on many random values and widths.  Skipped when gfortran
// is not installed.  gfortran writes -0.00 for an exact negative zero where
// the report writes 0.00, so exact zeros are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "textio/layout.h"

namespace quarn {
namespace {

// Reads triples of kind, format and value until a read of the kind fails at end of input; a kind
// starting with R reads a double, any other an integer, and each triple writes exactly one line,
// so answers line up with probes in order.
constexpr const char* kOracleSource = R"(program oracle
  implicit none
  character(len=8) :: kind
  character(len=32) :: fmt
  double precision :: x
  integer :: n, ios
  do
    read(*, '(A)', iostat=ios) kind
    if (ios /= 0) exit
    read(*, '(A)') fmt
    if (kind(1:1) == 'R') then
      read(*, *) x
      write(*, fmt) x
    else
      read(*, *) n
      write(*, fmt) n
    end if
  end do
end program oracle
)";

// digits is the decimals of F or the significant digits of E; real is used by F and E, integer by
// I.
struct Probe {
    char kind;  // 'F', 'E' or 'I'
    int width;
    int digits;
    double real;
    int integer;
};

// Any kind other than F or E is rendered as an integer.
std::string Expected(const Probe& p) {
    switch (p.kind) {
        case 'F': return RenderFixed(p.real, p.width, p.digits);
        case 'E': return RenderExponent(p.real, p.width, p.digits);
        default: return RenderInteger(p.integer, p.width);
    }
}

std::vector<Probe> RandomProbes() {
    std::mt19937_64 rng(20261215);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> width(1, 20);
    std::uniform_int_distribution<int> integer(-2000000, 2000000);
    std::vector<Probe> probes;
    for (int i = 0; i < 4000; ++i) {
        // A mantissa below 10 in size times 10 to a power from -12 to 12 spreads values of either
        // sign over about 25 decades.
        double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        if (i % 7 == 0) v = std::round(v * 1000.0) / 1000.0;  // values near decimal ties
        // Every 11th value becomes a multiple of 1/64, which a double holds exactly, so rounding
        // meets true ties; a zero after rounding becomes 0.25 to avoid the signed-zero difference.
        if (i % 11 == 0) v = std::ldexp(std::round(std::ldexp(v, 6)), -6);  // exact binary ties
        if (v == 0.0) v = 0.25;
        const int w = width(rng);
        // With w = 1 the only decimal count is 0; otherwise 0 to w - 1, at most 9.
        std::uniform_int_distribution<int> decimals(0, w > 1 ? std::min(w - 1, 9) : 0);
        probes.push_back({'F', w, decimals(rng), v, 0});
        // E fields are at least 6 wide and carry 1 to we - 5 significant digits, capped at 9: at
        // we = 6 only one digit fits.
        const int we = std::max(w, 6);
        std::uniform_int_distribution<int> significant(1, std::min(we - 5, 9));
        probes.push_back({'E', we, significant(rng), v, 0});
        // Dividing by 2 to the power i % 18 mixes magnitudes: at i % 18 = 17 the divisor is
        // 131072, so the value is at most 15 in size.
        probes.push_back({'I', w, 0, 0.0, integer(rng) / (1 << (i % 18))});
    }
    return probes;
}

TEST(FortranOracle, FieldsMatchGfortran) {
    if (std::system("command -v gfortran > /dev/null 2>&1") != 0) GTEST_SKIP() << "gfortran not installed";
    testing::ScratchDir dir;
    dir.WriteFile("oracle.f90", kOracleSource);
    // The compiler's own output goes to build.log and is shown if the build fails.
    ASSERT_EQ(std::system("gfortran -o oracle oracle.f90 > build.log 2>&1"), 0) << dir.ReadFile("build.log");

    const std::vector<Probe> probes = RandomProbes();
    std::ostringstream in;
    for (const Probe& p : probes) {
        char value[64];
        if (p.kind == 'I') {
            std::snprintf(value, sizeof value, "%d", p.integer);
            in << "I\n(I" << p.width << ")\n" << value << "\n";
        } else {
            // Seventeen significant digits let gfortran's list-directed read get back the same
            // double.
            std::snprintf(value, sizeof value, "%.17g", p.real);
            in << "R\n(" << p.kind << p.width << "." << p.digits << ")\n" << value << "\n";
        }
    }
    dir.WriteFile("probes.txt", in.str());
    ASSERT_EQ(std::system("./oracle < probes.txt > answers.txt 2> oracle.log"), 0) << dir.ReadFile("oracle.log");

    std::istringstream answers(dir.ReadFile("answers.txt"));
    std::string line;
    int mismatches = 0;
    for (const Probe& p : probes) {
        ASSERT_TRUE(std::getline(answers, line)) << "gfortran gave fewer lines than probes";
        const std::string ours = Expected(p);
        // Only the first 20 mismatches are described; the final check still counts them all.
        if (line != ours && ++mismatches <= 20) {
            ADD_FAILURE() << p.kind << p.width << "." << p.digits << " of "
                          << (p.kind == 'I' ? std::to_string(p.integer) : std::to_string(p.real))
                          << ": gfortran \"" << line << "\", ours \"" << ours << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace quarn
