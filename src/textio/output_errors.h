// The two faults of writing a report or a plot data file, raised by the text
// writer itself and so kept beside it, below every layer that writes:
// - an output error: the report or the plot data file cannot be opened or
//   written; it names the file and the reason;
// - a computation error: a value about to be written is not finite; it names
//   the table or curve being written, and the row where it has one.
// Each ends the run with the status 1 and one console line, like an input
// error (state/input_error.h).
#pragma once

#include <stdexcept>
#include <string>

namespace quarn {

class OutputError : public std::runtime_error {
public:
    OutputError(std::string file, const std::string& reason)
        : std::runtime_error(reason), file_(std::move(file)) {}

    const std::string& file() const { return file_; }

private:
    std::string file_;
};

class ComputationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // The same fault, with what was being written put in front:
    // "the API RP-2A capacity table, penetration 12.00 FT.: ...".
    ComputationError Within(const std::string& where) const { return ComputationError(where + ": " + what()); }
};

}  // namespace quarn
