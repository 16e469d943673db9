// The INPUT INFORMATION section of the report: every input that matters for
// the computation, restated as the input preparation left it.  It writes the
// report and changes nothing else.
#include "report/input_echo.h"

#include <array>
#include <string>

#include "input/input_preparation.h"
#include "methods/bearing_factors.h"
#include "textio/layout.h"

namespace quarn {

namespace {

// Shown for an earth-pressure coefficient of 0, which the program chooses.
constexpr double kAssumedEarthPressure = 0.8f;
// The estimated bearing factor is read at the friction angle less this.
constexpr double kNqAngleReduction = 5.0f;
// Divisor that shows the user's psf values in ksf when the units are English; for example, 2500
// psf prints as 2.50.
constexpr int kPsfPerKsf = 1000;

// The pile type code that EchoPileType prints as precast concrete (its case 3). It is used here so
// that a closed concrete ring skips the open-end section.
constexpr int kPrecastConcrete = 3;

// One line per capacity method, indexed by method code less one. The order must follow the codes:
// code 1 prints the first line and code kMethodCount the last.
constexpr std::array<const char*, kMethodCount> kMethodLines = {
    R"~(10X, "- FHWA (Federal Highway Administration)")~",
    R"~(10X, "- USACE (U.S. Army Corps of Engineers)")~",
    R"~(10X, "- Revised Lambda")~",
    R"~(10X, "- API RP 2A (American Petroleum Institute)")~",
    R"~(10X, "- Load-transfer Units specified by User")~",
    R"~(10X, "- NGI (Norwegian Geotechnical Institute)")~",
    R"~(10X, "- ICP/MTD (Imperial College of London)")~",
    R"~(10X, "- FUGRO (Offshore Driven Piles in Sand)")~",
    R"~(10X, "- UWA (University of Western Australia)")~",
};

// Only a flag of exactly 1 counts as selected; any other value leaves the API-only lines out.
bool ApiSelected(const AnalysisState& state) { return state.methodFlags.selected(Code(MethodCode::Api)) == 1; }

void WriteMethodLine(TextOut& report, int code) {
    // Codes outside 1..kMethodCount print nothing instead of indexing past the array.
    if (code < 1 || code > kMethodCount) return;
    Write(report, kMethodLines[static_cast<std::size_t>(code - 1)]);
}

// Writes the boxed section heading, then the run title, designer and job number, each in its own
// fixed-width field.
void EchoTitles(AnalysisState& state) {
    Write(state.out.report, R"~(/, /, /, "1", /, 10X, 21("*"), /, 10X, "* INPUT INFORMATION *", /, 10X, 21("*"))~");
    Write(state.out.report,
          R"~(/, /, /, 10X, A70, /, /, 10X, "DESIGNER   : ", A60, /, /, 10X, "JOB NUMBER : ", A60)~",
          state.title.title, state.title.designer, state.title.jobNumber);
}

// Writes the load-transfer method and whether reduced or unfactored side values are used. Then, in
// code order, one line for each selected capacity method, with the sub-options of USACE and ICP
// under their own lines.
void EchoMethods(AnalysisState& state) {
    TextOut& report = state.out.report;
    const AnalysisOptions& options = state.options;
    Write(report, R"~(/, /, 10X, "METHOD FOR UNIT LOAD TRANSFERS : ", /)~");
    WriteMethodLine(report, options.loadTransferMethod);
    // Only option 1 means reduced values; every other value prints the unfactored wording.
    if (options.sideResistanceOption == 1) {
        Write(report, R"~(10X, "  Reduced Unit Side Friction and ", "Unit Side Resistance are used.")~");
    } else {
        Write(report, R"~(10X, "  Unfactored Unit Side Friction and ", "Unit Side Resistance are used.")~");
    }

    Write(report, R"~(/, /, /, 10X, "COMPUTATION METHOD(S) FOR PILE CAPACITY : ", /)~");
    for (int code = 1; code <= kMethodCount; ++code) {
        if (state.methodFlags.selected(code) != 1) continue;
        WriteMethodLine(report, code);
        if (code == Code(MethodCode::Usace)) {
            // Option 0 prints the density-based 10 to 20 diameter rule, option 1 prints the
            // heading alone, and option 2 adds the user's depth with the length label. Any other
            // value prints no critical-depth lines.
            switch (options.usaceCriticalDepthOption) {
                case 0:
                    Write(report, R"~(10X, "  # Critical Depth Method for Sand:", /, )~"
                                  R"~(10X, "    10 to 20 Pile Diameter based on the Density")~");
                    break;
                case 1: Write(report, R"~(10X, "  # Critical Depth Method for Sand:")~"); break;
                case 2:
                    Write(report, R"~(10X, "  # Critical Depth Method for Sand:", /, )~"
                                  R"~(10X, "    At User-Specified Critical Depth =", F10.2, 1X, A3)~",
                          options.usaceCriticalDepth, state.units.lengthLabel);
                    break;
                default: break;
            }
            // The long pile note follows whatever critical-depth lines were printed, independent
            // of that option.
            if (options.usaceLongPile == 1) Write(report, R"~(10X, "  Use Long Pile Option")~");
        }
        if (code == Code(MethodCode::Icp)) {
            // 1 is drained and 0 undrained; any other value prints no clay line.
            if (options.icpClayOption == 1) {
                Write(report, R"~(10X, "  # Use Drained Condition for Clay")~");
            } else if (options.icpClayOption == 0) {
                Write(report, R"~(10X, "  # Use Undrained Condition for Clay")~");
            }
        }
    }
}

// A loading of 1 is tension and anything else is compression. The tension reduction factor is
// shown only when API is among the selected methods.
void EchoLoading(AnalysisState& state) {
    TextOut& report = state.out.report;
    if (state.options.loading == 1) {
        Write(report, R"~(/, /, 10X, "TYPE OF LOADING : ", /, 10X, "- TENSION  ")~");
        if (ApiSelected(state)) {
            Write(report, R"~(10X, "  REDUCTION FACTOR FOR TENSION LOADING =", F10.2)~", state.options.tensionFactor);
        }
    } else {
        Write(report, R"~(/, /, 10X, "TYPE OF LOADING : ", /, 10X, "- COMPRESSION  ")~");
    }
}

// Only the codes 0 and 1 print an end line, so any other value prints none.
void WriteEndLine(AnalysisState& state) {
    if (state.pile.closedEnded == 0) Write(state.out.report, R"~(10X, "- Open-Ended Pile")~");
    if (state.pile.closedEnded == 1) Write(state.out.report, R"~(10X, "- Close-Ended Pile")~");
}

// Names the pile type for codes 1 to 7; an unknown code prints the heading with no type line.
void EchoPileType(AnalysisState& state) {
    TextOut& report = state.out.report;
    const PileGeometry& pile = state.pile;
    Write(report, R"~(/, /, 10X, "PILE TYPE : ", /)~");
    switch (pile.pileType) {
        case 1:
            Write(report, R"~(10X, "Steel pipe pile or ", "non-tapered portion of monotube pile")~");
            WriteEndLine(state);
            break;
        case 2: Write(report, R"~(10X, "Timber pile")~"); break;
        case 3:
            // A concrete pile with an inside diameter is a ring and gets the open/closed line;
            // without one it is a solid section and gets no end line.
            if (HasInsideDiameter(state)) {
                Write(report, R"~(10X, "Precast concrete pile (Circular/Tubular)")~");
                WriteEndLine(state);
            } else {
                Write(report, R"~(10X, "Precast concrete pile ", "(Square/Rectangular/Orthogonal)")~");
            }
            break;
        case 4: Write(report, R"~(10X, "Raymond step-taper pile")~"); break;
        case 5: Write(report, R"~(10X, "Raymond Uniform taper pile")~"); break;
        case 6: Write(report, R"~(10X, "H-Pile/Steel Pile")~"); break;
        case 7: Write(report, R"~(10X, "Tapered portion of Monotube pile")~"); break;
        default: break;
    }
    // Timber, step-taper, uniform taper and tapered monotube are the tapered types. Their taper
    // angle is printed only with API selected and an angle above zero.
    const bool tapered = pile.pileType == 2 || pile.pileType == 4 || pile.pileType == 5 || pile.pileType == 7;
    if (ApiSelected(state) && tapered && pile.taperAngle > 0.0) {
        Write(report, R"~(10X, "Angle of taper for a tapered pile  (degrees) =", F10.2)~", pile.taperAngle);
    }
}

// Prints the modulus, then either one cross-section area or the table of areas along the pile.
void EchoAxialStiffness(AnalysisState& state) {
    TextOut& report = state.out.report;
    const PileGeometry& pile = state.pile;
    const AreaTable& areas = state.areaTable;
    Write(report, R"~(/, /, 10X, "DATA FOR AXIAL STIFFNESS : ", /)~");
    Write(report, R"~(10X, "- MODULUS OF ELASTICITY     =", E10.3, 1X, A3)~", pile.modulus, state.units.modulusLabel);
    // An area option of 0 or 1 means one area for the whole pile; a higher option lists rows
    // 1..areaCount as distance and area pairs.
    if (areas.areaOption <= 1) {
        Write(report, R"~(10X, "- CROSS SECTION AREA        =", F10.2, 1X, A3)~", pile.axialArea, state.units.areaLabel);
        return;
    }
    Write(report, R"~(10X, "- CROSS SECTION AREA ALONG PILE LENGTH", /, 10X, " DIST.,", A3, 10X, " AREA,", A3)~",
          state.units.lengthLabel, state.units.areaLabel);
    // Built once and reused for every row and every later call.
    static const Layout kAreaRow(R"~(10X, F10.2, 10X, F10.2)~");
    for (int j = 1; j <= areas.areaCount; ++j) Write(report, kAreaRow, areas.distance(j), areas.area(j));
}

// Prints the pile dimensions. Batter, perimeter, tip area and outside diameter come from
// pileAsRead, the values as read. Stick-up, zero friction length and the length increment come
// from the prepared pile.
void EchoPileProperties(AnalysisState& state, double totalLength) {
    TextOut& report = state.out.report;
    const PileGeometry& pile = state.pile;
    const UnitSettings& u = state.units;
    // A noncircular pile is described by perimeter and tip area instead of diameters, and this
    // branch ends the function.
    if (IsNoncircular(state)) {
        Write(report, R"~(/, /, 10X, "NONCIRCULAR PILE PROPERTIES : ", /)~");
        Write(report,
              R"~(10X, "- TOTAL PILE LENGTH, TL     =", F10.2, 1X, A3, /, )~"
              R"~(10X, "- BATTER ANGLE              =", F10.2, 1X, "DEG", /, )~"
              R"~(10X, "- PILE STICKUP LENGTH, PSL  =", F10.2, 1X, A3, /, )~"
              R"~(10X, "- ZERO FRICTION LENGTH, ZFL =", F10.2, 1X, A3, /, )~"
              R"~(10X, "- PERIMETER OF PILE         =", F10.2, 1X, A3, /, )~"
              R"~(10X, "- TIP AREA OF PILE          =", F10.2, 1X, A3, /, )~"
              R"~(10X, "- INCREMENT OF PILE LENGTH", /, )~"
              R"~(10X, "  USED IN COMPUTATION       =", F10.2, 1X, A3)~",
              totalLength, u.lengthLabel, state.pileAsRead.batter, pile.stickUp, u.lengthLabel, pile.zeroFrictionLength,
              u.lengthLabel, state.pileAsRead.perimeter, u.smallLengthLabel, state.pileAsRead.tipArea, u.areaLabel,
              pile.lengthIncrement, u.lengthLabel);
        return;
    }
    Write(report, R"~(/, /, 10X, "CIRCULAR PILE PROPERTIES : ", /)~");
    // The inside diameter line appears only when the pile has one, so a solid circular pile shows
    // the outside diameter alone.
    if (HasInsideDiameter(state)) {
        Write(report,
              R"~(10X, "- OUTSIDE DIAMETER, OD      =", F10.2, 1X, A3, /, )~"
              R"~(10X, "- INTERNAL DIAMETER, ID     =", F10.2, 1X, A3)~",
              state.pileAsRead.outsideDiameter, u.smallLengthLabel, pile.insideDiameter, u.smallLengthLabel);
    } else {
        Write(report, R"~(10X, "- OUTSIDE DIAMETER, OD      =", F10.2, 1X, A3)~", state.pileAsRead.outsideDiameter,
              u.smallLengthLabel);
    }
    Write(report,
          R"~(10X, "- TOTAL PILE LENGTH, TL     =", F10.2, 1X, A3, /, )~"
          R"~(10X, "- BATTER ANGLE              =", F10.2, 1X, "DEG", /, )~"
          R"~(10X, "- PILE STICKUP LENGTH, PSL  =", F10.2, 1X, A3, /, )~"
          R"~(10X, "- ZERO FRICTION LENGTH, ZFL =", F10.2, 1X, A3, /, )~"
          R"~(10X, "- INCREMENT OF PILE LENGTH", /, )~"
          R"~(10X, "  USED IN COMPUTATION       =", F10.2, 1X, A3)~",
          totalLength, u.lengthLabel, state.pileAsRead.batter, pile.stickUp, u.lengthLabel, pile.zeroFrictionLength,
          u.lengthLabel, pile.lengthIncrement, u.lengthLabel);
}

// The enhanced end section and the plug condition of an open pile.
void EchoOpenEnd(AnalysisState& state) {
    TextOut& report = state.out.report;
    const PileGeometry& pile = state.pile;
    // A pipe always; a concrete ring only when open-ended.
    if (!HasInsideDiameter(state)) return;
    // A pipe always reaches the lines below. A concrete ring reaches them only when closedEnded is
    // 0.
    if (pile.pileType == kPrecastConcrete && pile.closedEnded != 0) return;
    // The enhanced end section is printed only when its length differs from the pile length.
    if (pile.enhancedLength != pile.length) {
        Write(report,
              R"~(10X, "- LENGTH OF ENHANCED ", /, 10X, "  END SECTION               =", F10.2, 1X, A3, /, )~"
              R"~(10X, "- INTERNAL DIAMETER OF ", /, 10X, "  ENHANCED END SECTION      =", F10.2, 1X, A3)~",
              pile.enhancedLength, state.units.lengthLabel, pile.tipInsideDiameter, state.units.smallLengthLabel);
    }
    // Plug option 0 leaves the plug to the program, 1 forces plugged and 2 unplugged. Any other
    // value prints no plug heading at all.
    switch (state.options.plugOption) {
        case 0:
            Write(report, R"~(/, /, 10X, "PLUGGED/UNPLUGGED CONDITIONS : ", /, )~"
                          R"~(10X, "Internal Pile Plug Calculated by Program")~");
            break;
        case 1:
            Write(report, R"~(/, /, 10X, "PLUGGED/UNPLUGGED CONDITIONS : ", /, 10X, "Plugged for open-ended pile")~");
            break;
        case 2:
            Write(report, R"~(/, /, 10X, "PLUGGED/UNPLUGGED CONDITIONS : ", /, 10X, "Unplugged for open-ended pile")~");
            break;
        default: break;
    }
}

// The word of a soil type code; a code that is none of them keeps the word of
// the row above (blank for the first row).
std::string SoilWord(double soilType, const std::string& above) {
    // Exact comparisons against the type codes; an unmatched code falls through to the word of the
    // row above.
    if (soilType == kSand) return "SAND";
    if (soilType == kClay) return "CLAY";
    if (soilType == kSilt) return "SILT";
    return above;
}

// A first pass over all rows decides which footnotes are needed; the second pass prints the rows
// with their markers.
void EchoSoilTable(AnalysisState& state) {
    TextOut& report = state.out.report;
    const SoilTable& soil = state.soil;
    const int n = soil.rowCount;
    bool kAssumed = false;
    bool nqEstimated = false;
    for (int i = 1; i <= n; ++i) {
        // A zero earth-pressure coefficient is shown as kAssumedEarthPressure; a zero bearing
        // factor is replaced by an estimate.
        kAssumed = kAssumed || soil.earthPressure(i) == 0.0;
        nqEstimated = nqEstimated || soil.bearingFactor(i) == 0.0;
    }
    Write(report,
          R"~(/, /, /, 10X, "SOIL INFORMATIONS :", /, /, 10X, "                                                     ", /, /, )~"
          R"~(10X, "                  LATERAL    EFFECTIVE    FRICTION   BEARING", /, )~"
          R"~(10X, "          SOIL    EARTH      UNIT         ANGLE      CAPACITY", /, )~"
          R"~(10X, " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR", /, 10X, 2X, A3, 24X, A7)~",
          state.units.lengthLabel, state.units.unitWeightLabel);
    static const Layout kPlainRow(R"~(10X, F7.2, 3X, A4, F10.2, F13.2, F13.2, F10.2)~");
    static const Layout kMarkedRow(R"~(10X, F7.2, 3X, A4, F10.2, A2, F11.2, F13.2, F10.2, A2)~");
    // Four blanks fill the A4 field when the first row's type code matches no soil word.
    std::string word = "    ";
    for (int i = 1; i <= n; ++i) {
        word = SoilWord(soil.soilType(i), word);
        const bool kMark = soil.earthPressure(i) == 0.0;
        const bool nqMark = soil.bearingFactor(i) == 0.0;
        const double k = kMark ? kAssumedEarthPressure : soil.earthPressure(i);
        // The estimate reads the API factor five degrees below the friction angle; for example, an
        // angle of 35 gives ApiNqFactor(30).
        const double nq = nqMark ? ApiNqFactor(soil.frictionAngle(i) - kNqAngleReduction) : soil.bearingFactor(i);
        // The marked layout places a two-character marker after K and after Nq. The unit weight
        // field shrinks from F13.2 to A2 plus F11.2, so the columns of both layouts line up.
        if (!kMark && !nqMark) {
            Write(report, kPlainRow, soil.depth(i), word, k, soil.unitWeight(i), soil.frictionAngle(i), nq);
        } else {
            Write(report, kMarkedRow, soil.depth(i), word, k, kMark ? "* " : "  ", soil.unitWeight(i),
                  soil.frictionAngle(i), nq, nqMark ? "**" : "  ");
        }
    }
    // The blank line separates the table from its footnotes and is written only when a footnote
    // follows.
    if (kAssumed || nqEstimated) WriteFreeForm(report, {});
    if (kAssumed) Write(report, R"~(10X, "*  VALUE ASSUMED BY THE PROGRAM ")~");
    if (nqEstimated) Write(report, R"~(10X, "** VALUE ESTIMATED BY THE PROGRAM ", "BASED ON FRICTION ANGLE")~");
}

// Prints the limits, strengths, blow count and the user's unit values per soil row, under six
// stress labels.
void EchoStrengthTable(AnalysisState& state) {
    TextOut& report = state.out.report;
    const SoilTable& soil = state.soil;
    const std::string& s = state.units.stressLabel;
    Write(report,
          R"~(/, /, /, 10X, "MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ", /, )~"
          R"~(10X, "UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  ", "UNIT END", /, )~"
          R"~(10X, "FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   B", "EARING", /, )~"
          R"~(10X, 2X, A3, 7X, A3, 8X, A3, 7X, A3, 15X, A3, 7X, A3)~",
          s, s, s, s, s, s);
    // Each A1 after a maximum holds a star when the program set that limit.
    static const Layout kRow(R"~(9X, E9.2, A1, E9.2, A1, F11.2, F10.2, F7.2, F11.2, F10.2)~");
    // The user's unit values are kept in psf in English and shown in ksf.
    const double userScale = state.units.english() ? kPsfPerKsf : 1;
    bool anyMark = false;
    for (int i = 1; i <= soil.rowCount; ++i) {
        // A flag of exactly 1 marks the limit; any other value leaves a blank.
        const bool frictionMark = state.soilFlags.frictionLimitAssumed(i) == 1;
        const bool bearingMark = state.soilFlags.bearingLimitAssumed(i) == 1;
        anyMark = anyMark || frictionMark || bearingMark;
        Write(report, kRow, soil.maxUnitFriction(i), frictionMark ? "*" : " ", soil.maxUnitBearing(i),
              bearingMark ? "*" : " ", soil.shearStrength(i), soil.remoldedStrength(i), soil.blowCount(i),
              soil.userUnitFriction(i) / userScale, soil.userUnitBearing(i) / userScale);
    }
    // The footnote explaining the stars is written only when at least one row has one.
    if (!anyMark) return;
    Write(report, R"~(/, 10X, "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ", /, )~"
                  R"~(10X, "  WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT ", /, )~"
                  R"~(10X, "  PLAN TO LIMIT THE COMPUTED DATA.")~");
}

// One row per soil layer: depth and the two LRFD factors, each to three decimals.
void EchoLrfdTable(AnalysisState& state) {
    TextOut& report = state.out.report;
    const SoilTable& soil = state.soil;
    Write(report,
          R"~(/, /, /, 10X, "         LRFD FACTOR  LRFD FACTOR    ", /, 10X, "          ON UNIT      ON UNIT       ", /, )~"
          R"~(10X, " DEPTH    FRICTION     BEARING   ", /, 10X, 2X, A3)~",
          state.units.lengthLabel);
    static const Layout kRow(R"~(10X, F7.2, 1X, F8.3, 4X, F8.3)~");
    for (int i = 1; i <= soil.rowCount; ++i) {
        Write(report, kRow, soil.depth(i), soil.frictionFactor(i), soil.bearingFactorLrfd(i));
    }
}

void EchoConeColumns(AnalysisState& state) {
    // The cone columns appear only when at least one CPT-based method is in use.
    if (state.options.cptMethods <= 0) return;
    TextOut& report = state.out.report;
    const SoilTable& soil = state.soil;
    Write(report,
          R"~(/, /, 10X, "                                                     ", /, /, )~"
          R"~(10X, "        PLASTIC    YIELD      Qc                             ", /, )~"
          R"~(10X, "         INDEX    STRESS     FROM                            ", /, )~"
          R"~(10X, " DEPTH     PI      RATIO     CPT                             ", /, 10X, 2X, A3, 6X, "%", 17X, A3)~",
          state.units.lengthLabel, state.units.stressLabel);
    static const Layout kRow(R"~(10X, F7.2, 1X, F6.2, 3X, F6.2, 3X, E10.3)~");
    // The cone resistance uses the same psf-to-ksf division as the user's unit values in the
    // strength table.
    const double scale = state.units.english() ? kPsfPerKsf : 1;
    for (int i = 1; i <= soil.rowCount; ++i) {
        Write(report, kRow, soil.depth(i), soil.plasticIndex(i), soil.blowCount(i), soil.coneResistance(i) / scale);
    }
}

}  // namespace

// Writes the section parts in a fixed order, from titles through the soil tables. It ends with the
// boxed COMPUTATION RESULT heading.
void EchoInput(AnalysisState& state) {
    EchoTitles(state);
    EchoMethods(state);
    EchoLoading(state);
    EchoPileType(state);
    EchoAxialStiffness(state);
    // The total length printed is the one as read, not the prepared pile's length.
    EchoPileProperties(state, state.pileAsRead.totalLength);
    EchoOpenEnd(state);
    EchoSoilTable(state);
    EchoStrengthTable(state);
    EchoLrfdTable(state);
    EchoConeColumns(state);
    Write(state.out.report,
          R"~(/, /, /, "1", /, 10X, 22("*"), /, 10X, "* COMPUTATION RESULT *", /, 10X, 22("*"))~");
}

}  // namespace quarn
