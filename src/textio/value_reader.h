// Reading text input: fixed-width text fields and records read value by value
// (blanks, tabs or commas between values, r*v repeats, r* and empty values that
// keep their item, a slash that ends the record, lists spanning lines).
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarn {

// A failed read: the file ended before the record was complete, or a value
// could not be read.  Carries the file, the line and the item being read.
class ReadError : public std::runtime_error {
public:
    enum class Kind { EndOfFile, Unreadable };

    ReadError(Kind kind, std::string file, int line, std::string item, std::string value);

    Kind kind() const { return kind_; }
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& item() const { return item_; }
    const std::string& value() const { return value_; }

private:
    Kind kind_;
    std::string file_;
    int line_;
    std::string item_;
    std::string value_;
};

// One item of a record: where the value goes and what it means to the user.
struct ReadItem {
    std::variant<int*, double*> target;
    std::string name;

    ReadItem(int& v, std::string n) : target(&v), name(std::move(n)) {}
    ReadItem(double& v, std::string n) : target(&v), name(std::move(n)) {}
};

class ValueReader {
public:
    // fileName names the file in messages; content is its whole text.  Lines may
    // end in CR LF or in LF alone.
    ValueReader(std::string fileName, std::string_view content);

    // Reads a text field of the given width from the next line: the first width
    // characters, filled out with blanks.  Throws ReadError at the end of the file.
    std::string ReadText(int width, const std::string& item);

    // Reads one record value by value into the items, starting on a new line.
    void ReadRecord(const std::vector<ReadItem>& items);

    // The number of the line read last (0 before the first).
    int lineNumber() const { return static_cast<int>(next_); }
    bool AtEnd() const { return next_ >= lines_.size(); }
    const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;  // index of the next unread line
};

// Parses a whole value text as an integer or a real of the value-by-value
// reader; false when the text is not such a value.
bool ParseIntegerValue(std::string_view text, int& out);
bool ParseRealValue(std::string_view text, double& out);

}  // namespace quarn
