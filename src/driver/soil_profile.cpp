// Soil profile preparation: snapping the soil rows to the increment and cutting the soil into sublayers.
#include "driver/soil_profile.h"

namespace quarn {

void SnapSoilRowDepths(AnalysisState& state) {
    (void)state;
}

void BuildSegmentProfile(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
