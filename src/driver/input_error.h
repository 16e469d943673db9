// The three ways a run can stop short, each reported on one console line and
// with the status 1:
// - an input error: a missing, empty or short input file, a value that cannot
//   be read or that no analysis can use; it ends the run before any
//   computation and names the file, the record and the value;
// - an output error: the report or the plot data file cannot be opened or
//   written; it names the file and the reason;
// - a computation error: a value about to be written is not finite; it names
//   the table or curve being written, and the row where it has one.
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
