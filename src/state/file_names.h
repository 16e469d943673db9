// File names as the run keeps them: blank-padded to the width of their field.
#pragma once

#include <string>

namespace quarn {

// The name without its trailing blanks.
std::string TrimmedName(const std::string& blankPadded);

}  // namespace quarn
