// An input error: a missing, empty or short input file, a value that cannot
// be read or that no analysis can use.  It ends the run before any
// computation with the status 1 and one console line that names the file,
// the record and the value.  The faults of writing the report and the plot
// data file are raised by the text writer (textio/output_errors.h).
#pragma once

#include <stdexcept>
#include <string>

namespace quarn {

class InputError : public std::runtime_error {
public:
    InputError(std::string file, const std::string& what)
        : std::runtime_error(what), file_(std::move(file)) {}

    const std::string& file() const { return file_; }

private:
    std::string file_;
};

}  // namespace quarn
