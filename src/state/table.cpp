// Out-of-line error path of the checked tables, kept apart so the inline
// index operators stay small.
#include "state/table.h"

namespace quarn {

void ThrowTableIndexError(long index, long size) {
    throw TableIndexError("table index " + std::to_string(index) + " outside 1.." +
                          std::to_string(size));
}

}  // namespace quarn
