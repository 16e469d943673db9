// The routine-local working storage of the design methods, the capacity
// integration and the load-settlement stage, gathered so that a fresh
// analysis state clears it with every other table.
#pragma once

#include "state/api_locals.h"
#include "state/capacity_locals.h"
#include "state/cone_locals.h"
#include "state/driver_locals.h"
#include "state/fhwa_locals.h"
#include "state/lambda_locals.h"
#include "state/settlement_locals.h"
#include "state/usace_locals.h"

namespace quarn {

struct MethodLocals {
    FhwaLocals fhwa;
    LambdaLocals lambda;
    UsaceLocals usace;
    ApiLocals api;
    CapacityLocals capacity;
    ConeLocals cone;
    SettlementLocals settlement;
    DriverLocals driver;
};

}  // namespace quarn
