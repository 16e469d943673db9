// Working storage of the cone-based methods.  They keep nothing between
// sublayers or between calls: every value of a sublayer comes from the shared
// tables at the time of the call.
#pragma once

namespace quarn {

struct ConeLocals {};

}  // namespace quarn
