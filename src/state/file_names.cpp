// File names as the run keeps them: blank-padded to the width of their field.
#include "state/file_names.h"

namespace quarn {

std::string TrimmedName(const std::string& blankPadded) {
    const std::size_t end = blankPadded.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : blankPadded.substr(0, end + 1);
}

}  // namespace quarn
