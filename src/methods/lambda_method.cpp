// Revised Lambda side friction.
#include "methods/lambda_method.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "profile/sublayer_walk.h"
#include "state/file_names.h"
#include "state/input_error.h"

namespace quarn {

namespace {

constexpr double kDegreesPerRadian = 57.2958f;
constexpr double kPi = 3.14159f;
constexpr double kQuarterPi = 0.7853975f;

// The numerator factor of pi2 and the reference pile displacement Dc, which
// make pi2 dimensionless in each unit system.
constexpr double kStiffnessFactorEnglish = 3141.59f;
constexpr double kStiffnessFactorSi = 3141590.1f;
constexpr double kReferenceMovementEnglish = 0.1f;  // in
constexpr double kReferenceMovementSi = 2.54f;      // mm

// A given tip area below this is taken as not given.
constexpr double kTipAreaGiven = 1e-4f;
constexpr double kSquareInchesPerSquareFoot = 144.0f;
constexpr double kSquareMillimetresPerSquareMetre = 1e6f;

// Below this ratio of mean strength to mean stress the pile acts as in sand.
constexpr double kRatioSwitch = 0.4f;
constexpr double kSandLineIntercept = 0.178f;
constexpr double kSandLineSlope = 0.016f;
constexpr double kClayLineIntercept = 0.232f;
constexpr double kClayLineSlope = 0.032f;
constexpr double kLambdaFloor = 0.14f;
// Weight of the strength term against the stress term in the total.
constexpr double kStrengthWeight = 2.0f;
// A smaller increase of the total repeats the unit friction of the node above.
constexpr double kSmallestUnitFriction = 1e-7f;

struct PileTerms {
    double perimeter;      // ft / m
    double stiffnessFactor;
    double area;           // in2 / mm2
    double modulus;        // psi / kPa
    double referenceMovement;
};

PileTerms PileTermsOf(const AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    const bool english = state.units.english();
    const double od = pile.outsideDiameter;
    const double annulus = kQuarterPi * (od * od - pile.tipInsideDiameter * pile.tipInsideDiameter);
    const double given = english ? kSquareInchesPerSquareFoot : kSquareMillimetresPerSquareMetre;
    PileTerms terms{
        kPi * od / (english ? 12.0 : 1000.0),
        english ? kStiffnessFactorEnglish : kStiffnessFactorSi,
        pile.tipArea > kTipAreaGiven ? pile.tipArea * given : annulus,
        pile.modulus,
        english ? kReferenceMovementEnglish : kReferenceMovementSi,
    };
    // pi2 divides by the pile's area and modulus: without either the method has
    // no value, and two negative ones would pass as a positive product.
    const std::string file = TrimmedName(state.files.inputFileName);
    if (!(terms.modulus > 0.0)) {
        throw InputError(file, "record 3 (pile data): modulus of elasticity " + std::to_string(pile.modulus) +
                                   ": the Revised Lambda method needs a value above 0");
    }
    if (!(terms.area > 0.0)) {
        throw InputError(file, "records 3 and 4 (pile data, enhanced end section): pile area " + std::to_string(terms.area) +
                                   " from the tip area, the outside diameter and the tip inside diameter: "
                                   "the Revised Lambda method needs a value above 0");
    }
    return terms;
}

// The strength term of every sublayer, cleared above the zero-friction length,
// and the integrals of stress and strength over each sublayer.
void FormSublayerIntegrals(AnalysisState& state) {
    const SegmentProfile& p = state.profile;
    LambdaLocals& local = state.locals.lambda;
    for (int i = 1; i <= p.segmentCount; ++i) {
        const TopBottom s = p.verticalStress(i);
        local.segmentCohesion(i) =
            p.soilType(i) - kSand <= 0.0
                ? p.earthPressure(i) * std::tan(p.frictionAngle(i) / kDegreesPerRadian) * (s.top + s.bottom) / 2.0
                : p.shearStrength(i);
    }
    // Whole sublayers above the zero-friction length lose their strength; the
    // one that contains it keeps its own.
    const double zfl = state.pile.zeroFrictionLength;
    double bottom = 0.0;
    for (int i = 1; i <= p.segmentCount; ++i) {
        bottom += p.sublayerThickness(i);
        if (bottom - zfl > kDepthTolerance) break;
        local.segmentCohesion(i) = 0.0;
        if (std::abs(bottom - zfl) <= kDepthTolerance) break;
    }
    for (int i = 1; i <= p.segmentCount; ++i) {
        const TopBottom s = p.verticalStress(i);
        local.stressArea(i) = p.sublayerThickness(i) * (s.top + s.bottom) / 2.0;
        local.cohesionArea(i) = local.segmentCohesion(i) * p.sublayerThickness(i);
    }
}

// The mean effective stress and mean strength over the penetration z, the
// partial sublayer that holds the node included (below the profile the stress
// holds the last sublayer's bottom value, as in every walk).
void FormMeans(AnalysisState& state, int j, double z) {
    const SegmentProfile& p = state.profile;
    LambdaLocals& local = state.locals.lambda;
    const DepthInSublayers at = LocateDepth(p.sublayerThickness, p.segmentCount, z);
    const int i = at.sublayer;
    const double depthInto = z - at.above;
    const TopBottom s = p.verticalStress(i);
    const double stressAtNode = PairValueAt(p.verticalStress, p.sublayerThickness, p.segmentCount, z);
    if (i == 1) {
        // Also serves the ground surface, where the means are the surface values.
        local.meanStress(j) = (s.top + stressAtNode) / 2.0;
        local.meanCohesion(j) = local.segmentCohesion(1);
        return;
    }
    double stressSum = 0.0;
    double cohesionSum = 0.0;
    for (int k = 1; k < i; ++k) {
        stressSum += local.stressArea(k);
        cohesionSum += local.cohesionArea(k);
    }
    local.meanStress(j) = (stressSum + depthInto * (s.top + stressAtNode) / 2.0) / z;
    local.meanCohesion(j) = (cohesionSum + depthInto * local.segmentCohesion(i)) / z;
}

}  // namespace

double LambdaCoefficient(double pi2, double meanCohesion, double meanStress) {
    if (pi2 <= 0.0) return 0.0;
    // A zero mean stress counts as a strength ratio above the switch.
    const bool sandLike = meanStress != 0.0 && meanCohesion / meanStress < kRatioSwitch;
    const double lambda = sandLike ? kSandLineIntercept - kSandLineSlope * std::log(pi2)
                                   : kClayLineIntercept - kClayLineSlope * std::log(pi2);
    return std::max(lambda, kLambdaFloor);
}

void LambdaSideFriction(AnalysisState& state) {
    const SegmentProfile& p = state.profile;
    LambdaLocals& local = state.locals.lambda;
    const PileTerms pile = PileTermsOf(state);
    FormSublayerIntegrals(state);

    const int n = NodeCountOf(state.pile);
    for (int j = 1; j <= n; ++j) {
        state.nodes.nodeDepth(j) = (j - 1) * state.pile.verticalIncrement;
        local.nodeLimitFriction(j) = p.maxUnitFriction(SublayerBelowNode(p, j));
    }

    const bool tension = state.options.loading == 1;
    const double tf = state.options.tensionFactor;
    const double segment = pile.perimeter * state.pile.lengthIncrement;  // side area of one segment
    const int column = Code(MethodCode::Lambda);
    for (int j = 1; j <= n; ++j) {
        const double z = state.nodes.nodeDepth(j);
        FormMeans(state, j, z);
        const double sm = local.meanStress(j);
        const double cm = local.meanCohesion(j);
        const double pi2 = pile.stiffnessFactor * state.pile.outsideDiameter * (z * z) * cm /
                           (pile.area * pile.modulus * pile.referenceMovement);
        const double lambda = LambdaCoefficient(pi2, cm, sm);
        const double total = (sm + kStrengthWeight * cm) * pile.perimeter * z * lambda;

        const double above = j == 1 ? 0.0 : local.cumulativeSideResistance(j - 1);
        double g = (total - above) / segment;
        if (j >= 2 && g < kSmallestUnitFriction) g = local.unitFriction(j - 1);
        const double f = std::min(local.nodeLimitFriction(j), g);
        double cumulative = above + segment * f;
        double unitFriction = f;
        if (tension) {
            // The reduced totals give the unit friction back by their increase.
            cumulative = tf * cumulative;
            unitFriction = (cumulative - above) / segment;
            if (j >= 2 && unitFriction < kSmallestUnitFriction) unitFriction = local.unitFriction(j - 1);
        }
        local.unitFriction(j) = unitFriction;
        local.cumulativeSideResistance(j) = cumulative;
        state.results.methodSideResistance(j, column) = cumulative;
    }

    // Each increase of the total takes the factor of the sublayer below its node.
    double factored = 0.0;
    for (int j = 1; j <= n; ++j) {
        const double above = j == 1 ? 0.0 : local.cumulativeSideResistance(j - 1);
        factored += (local.cumulativeSideResistance(j) - above) * p.frictionFactor(SublayerBelowNode(p, j));
        state.side.factoredCumulative(j) = factored;
    }
    for (int j = 1; j <= n; ++j) {
        local.cumulativeSideResistance(j) = state.side.factoredCumulative(j);
        if (state.options.sideResistanceOption == 1) {
            state.results.methodSideResistance(j, column) = state.side.factoredCumulative(j);
        }
    }
}

}  // namespace quarn
