// One output channel of a run: the report, the plot data file or the console.
// Files are written as lines ending in CR LF; a channel can also collect its
// lines in memory, which the tests read back.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "textio/output_errors.h"

namespace quarn {

class TextOut {
public:
    enum class Kind { Closed, File, Stream, Memory };

    TextOut() = default;
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
    ~TextOut();

    // Creates the file when missing and writes it from its start.  A file that
    // cannot be opened, written or closed is an OutputError naming it.
    void OpenFile(const std::string& path);
    // Writes to an already open stream (stdout, stderr) with the given line end.
    void AttachStream(std::FILE* stream, std::string_view lineEnd);
    // Collects the lines in memory (tests).
    void CollectInMemory(std::string_view lineEnd = "\r\n");
    void Close();

    bool IsOpen() const { return kind_ != Kind::Closed; }
    const std::string& path() const { return path_; }

    // Writes one complete line; the channel adds the line end.
    void WriteLine(std::string_view text);

    // What a memory channel has collected.
    const std::string& Collected() const { return memory_; }

private:
    Kind kind_ = Kind::Closed;
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string lineEnd_ = "\r\n";
    std::string memory_;
};

}  // namespace quarn
