// The accumulation along the pile that six design methods share: unit side
// friction at the nodes from the per-sublayer working pairs, segment forces,
// cumulative side resistance (unfactored and factored) and the method's
// side-resistance column.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// How a member limits its unit side friction by the node limits L(j).
enum class FrictionLimitRule {
    None,      // cone methods: no limit at all
    Separate,  // API RP-2A: segment forces limited by the limit forces, node values printed limited
    InPlace,   // USACE: node values limited in place before the next segment uses them
};

struct AccumulationOptions {
    MethodCode column;            // column of MethodResults.methodSideResistance
    FrictionLimitRule limitRule;
    bool tensionFactorApplied;    // multiply every node value by the tension factor under tension
};

inline constexpr AccumulationOptions kApiAccumulation{MethodCode::Api, FrictionLimitRule::Separate, true};
inline constexpr AccumulationOptions kUsaceAccumulation{MethodCode::Usace, FrictionLimitRule::InPlace, true};
constexpr AccumulationOptions ConeAccumulation(MethodCode method) {
    return {method, FrictionLimitRule::None, false};
}

// Runs as the last step of a member routine, after it has written
// SideFrictionWork.workingPair for every sublayer.  A member with a limit
// writes its node limits L(j) first: the API RP-2A member into
// state.locals.api.nodeLimitFriction, the USACE member into
// state.locals.usace.nodeLimitFriction.
void AccumulateSideResistance(AnalysisState& state, const AccumulationOptions& options);

}  // namespace quarn
