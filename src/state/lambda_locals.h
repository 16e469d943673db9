// Working storage of the Revised Lambda method, kept for its capacity table.
#pragma once

#include "state/table.h"

namespace quarn {

struct LambdaLocals {
    Table<double, 500> unitFriction;              // by node
    Table<double, 500> cumulativeSideResistance;  // by node
    Table<double, 500> stressArea;
    Table<double, 500> cohesionArea;
    Table<double, 500> segmentCohesion;
    Table<double, 500> nodeLimitFriction;
    Table<double, 500> meanStress;
    Table<double, 500> meanCohesion;
};

}  // namespace quarn
